#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A row of stars of which the first few are shown.
class GUIStars final : public Component {
public:
    int Star() const { return _Star; }
    void SetStar(int star);

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<SceneObject>> Stars;
    int _Star = 0;
};
