#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/frame/MeshLook.h"
#include "engine/render/model/Mesh.h"

/// Shows a mesh: lit, or unlit and blended when it has a material. Disabling it hides the mesh but not its children.
class MeshRenderer final : public Drawable {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shown, const MeshLook& shownAs = {});

    void AddTo(ViewPlan& plan) const override;

    std::shared_ptr<const Mesh> mesh;
    MeshLook look;
    /// Meant for small meshes, whose triangles are then placed afresh in every frame.
    std::shared_ptr<Material> material;

private:
    void AddUnlit(ViewPlan& plan) const;
};
