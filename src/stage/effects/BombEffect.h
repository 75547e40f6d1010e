#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Quad;

/// The marker on the ground that shows how far a bomb reaches.
class BombEffect final : public Component {
public:
    void Show(int texId, int unitRadius, bool flip);
    /// These two fade; the object stays active.
    void Hide() { _desAlpha = 0; }
    void MakeSemiTransparent() { _desAlpha = 0.35f; }

private:
    void Bind(Binder& layout) override;
    void Update() override;

    std::vector<std::string> textures;
    Ref<Quad> renderer;
    float _alpha = 1, _desAlpha = 1;
};
