#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/frame/MeshLook.h"
#include "engine/render/model/Mesh.h"
#include "engine/scene/Component.h"
#include "stage/arena/Strewing.h"

/// Strews copies of models over an area when it is first shown, the same way every time. They keep off the field's
/// slots, shields and castles, and off whatever its siblings have placed.
class Scatter final : public Component {
private:
    void Bind(Binder& layout) override;
    void Awake() override;

    std::vector<Bounds> TakenGround() const;
    void PlaceAtRandom(SceneObject& copy, int index);

    std::vector<std::shared_ptr<const Mesh>> _meshes;
    MeshLook _look;
    Strewing _strewing;
    Vec2 _z{0}, _size{1}, _height{1}, _turn{0, 360}; ///< each from least to most
    bool _overlap = false;
};
