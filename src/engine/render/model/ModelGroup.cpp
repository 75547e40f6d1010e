/*
 * Reshapes a tree of model groups and turns the solids of one group into a mesh. Absorbing a group
 * moves its contents into the space of its parent, and merging does so through the whole tree,
 * deepest groups first.
 */
#include "engine/render/model/ModelGroup.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/BuriedFaces.h"
#include "engine/render/model/MeshBuilder.h"

namespace {

void MoveInto(std::vector<Solid>& destination, std::vector<Solid>& solids, const Mat4& placement)
{
    for (Solid& solid : solids) {
        solid.Transform(placement);
        destination.push_back(std::move(solid));
    }
}

} // namespace

void ModelGroup::Reflect(int axis)
{
    Vec3 flip(1);
    flip[axis] = -1;
    position *= flip;
    // A mirror across x keeps turns about x and reverses those about y and z.
    rotation = Quat(rotation.w, Vec3(rotation.x, rotation.y, rotation.z) * -flip);
    for (std::vector<Solid>* list : {&solids, &shadowSolids})
        for (Solid& solid : *list)
            solid.Transform(glm::scale(Mat4(1), flip));
    // Each child is mirrored in its own space as well, so that the flips between parent and child
    // cancel out.
    for (ModelGroup& child : children)
        child.Reflect(axis);
}

void ModelGroup::Absorb(ModelGroup part)
{
    const Mat4 placement =
        glm::scale(glm::translate(Mat4(1), part.position) * glm::mat4_cast(part.rotation), part.scale);
    MoveInto(solids, part.solids, placement);
    MoveInto(shadowSolids, part.shadowSolids, placement);
    for (ModelGroup& child : part.children) {
        // With a part at (0, 2, 0), unturned and scaled by 2, a child at (1, 0, 0) moves to (2, 2,
        // 0).
        child.position = Vec3(placement * Vec4(child.position, 1));
        child.rotation = part.rotation * child.rotation;
        child.scale *= part.scale;
        children.push_back(std::move(child));
    }
}

void ModelGroup::MergeAllBut(const Filter& keep)
{
    // The old list is taken out first, because the loop refills `children`.
    for (ModelGroup& child : std::exchange(children, {})) {
        const bool kept = keep(child);
        child.MergeAllBut(keep);
        if (kept)
            children.push_back(std::move(child));
        else
            Absorb(std::move(child));
    }
}

void ModelGroup::ForEachNamed(std::string_view groupName, const std::function<void(ModelGroup&)>& visit)
{
    for (ModelGroup& child : children) {
        if (child.name == groupName)
            visit(child);
        child.ForEachNamed(groupName, visit);
    }
}

std::shared_ptr<const Mesh> ModelGroup::BuildMesh() const
{
    MeshBuilder builder;
    for (const Solid& solid : WithoutBuriedFaces(solids))
        builder.AddSolid(solid);
    for (const Solid& solid : shadowSolids)
        builder.AddShadow(solid);
    // Only seen triangles count, so shadow solids alone give null.
    return builder.IsEmpty() ? nullptr : builder.Build();
}
