#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Camera;
class Material;

/// Passes its camera's picture through a shader that applies a colour.
class SimpleColorCorrection final : public Component {
public:
    Color ColorCorrection;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    std::shared_ptr<Material> mat;
    Ref<Camera> _camera;
};
