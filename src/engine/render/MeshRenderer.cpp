/*
 * Hands a mesh to the view plan, whole when it is lit, or as separate blended triangles when it
 * has a material. Without a mesh it adds nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/frame/ViewPlan.h"
#include "engine/scene/SceneObject.h"

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> shown, const MeshLook& shownAs)
    : mesh(std::move(shown)), look(shownAs)
{
}

void MeshRenderer::AddTo(ViewPlan& plan) const
{
    if (!mesh)
        return;
    if (material)
        AddUnlit(plan);
    else
        plan.AddMesh(mesh, Object().WorldMatrix(), look);
}

void MeshRenderer::AddUnlit(ViewPlan& plan) const
{
    if (!plan.Sees(mesh->bounds.Transformed(Object().WorldMatrix())))
        return;
    // Mirroring reverses the winding: a scale of (-1, 1, 1) has determinant -1, so the facing test
    // below must be inverted.
    const bool reflected = glm::determinant(Object().WorldMatrix()) < 0;
    plan.Translucent().Begin(material.get(), 0, plan.DepthOf(Object().Position()));
    for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
        // The third corner's colour serves the whole triangle.
        const Color color = mesh->vertices[mesh->indices[first + 2]].color.Unpacked() * look.tint;
        std::array<TranslucentVertex, 3> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3& local = mesh->vertices[mesh->indices[first + i]].position;
            // Texture coordinates are the untransformed x and z, so they stay fixed to the mesh as
            // the object moves.
            corners[i] = {Object().TransformPoint(local), {local.x, local.z}, PackedColor::ForBlending(color)};
        }
        const Vec3& corner = corners[0].position;
        const Vec3 normal = glm::cross(corners[1].position - corner, corners[2].position - corner);
        if ((glm::dot(normal, plan.View().position - corner) > 0) != reflected)
            plan.Translucent().AddTriangle(corners);
    }
}
