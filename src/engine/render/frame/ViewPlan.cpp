/*
 * Culls and batches what one view needs. Begin resets the lists and derives both frusta, AddMesh
 * and AddLight test against them, and Finish trims the lights and sorts; the results are ready to
 * read only after that. Begin must come first, since the tests use its frusta.
 */
#include "engine/render/frame/ViewPlan.h"

#include <algorithm>

#include "engine/render/frame/ShadowFit.h"

namespace {

/// A small stage has fine texels, whose edges need softening. Over a whole field it would only cost time.
MeshStyle::Shadows ShadowsOn(const Mesh& mesh, const MeshLook& look, const Sunlight& sun)
{
    // Compared with the mesh's own width, before the world matrix, so a mesh 60 wide at double
    // scale stays below it.
    constexpr float kBroad = 100;
    if (!look.receivesShadows)
        return MeshStyle::Shadows::None;
    const bool soft = look.shadowOnly || (sun.shadowRadius > 0 && mesh.bounds.Size().x > kBroad);
    return soft ? MeshStyle::Shadows::Soft : MeshStyle::Shadows::Plain;
}

} // namespace

void ViewPlan::Begin(const Viewpoint& viewpoint, const Sunlight& sun, const Air& air, const Sky& sky)
{
    _viewpoint = viewpoint;
    _forward = viewpoint.Forward();
    _sun = sun;
    _air = air;
    _sky = sky;
    _shadowProjection = FitShadowMap(viewpoint, sun);
    _frustum = Frustum(viewpoint.ViewProjection());
    _shadowFrustum = Frustum(_shadowProjection);
    _lights.clear();
    _opaque.Clear();
    _casters.Clear();
    _translucent.Clear();
}

void ViewPlan::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& world, const MeshLook& look)
{
    const Bounds box = mesh->bounds.Transformed(world);
    const bool seen = Sees(box);
    // A mesh outside the view can still throw a shadow into it, so casting is tested separately,
    // against the shadow map's frustum.
    const bool casts = _sun.shadows && look.castsShadows && !mesh->shadowIndices.empty() && _shadowFrustum.Touches(box);
    if (!seen && !casts)
        return;

    const Mat4 rows = glm::transpose(world);
    const MeshInstance instance{{rows[0], rows[1], rows[2]}, PackedColor(look.tint), PackedColor(look.flash)};
    // A negative determinant means mirroring, which turns the winding of the triangles round.
    const bool reflected = glm::determinant(glm::mat3(world)) < 0;
    if (seen)
        _opaque.Add(mesh, {reflected, ShadowsOn(*mesh, look, _sun), look.hazy, look.shadowOnly}, instance, box);
    if (casts)
        _casters.Add(mesh, {.reflected = reflected}, instance, box);
}

void ViewPlan::AddLight(const Light& light)
{
    if (light.color != Vec3(0) && Sees({light.position - light.range, light.position + light.range}))
        _lights.push_back(light);
}

void ViewPlan::Finish()
{
    // A light of colour (1, 0, 0) and range 200 scores 200 and outranks (3, 0, 0) with range 50,
    // which scores 150.
    if (_lights.size() > kMaxLights) {
        std::ranges::sort(_lights, std::greater(),
                          [](const Light& light) { return glm::length(light.color) * light.range; });
        _lights.resize(kMaxLights);
    }
    _opaque.Sort();
    _translucent.Sort();
}

bool ViewPlan::IsLitByPoints(const MeshBatch& batch) const
{
    return !batch.style.hazy && std::ranges::any_of(_lights, [&](const Light& light) {
        // Clamping gives the point of the box nearest to the light: with the light at x 150 and
        // the box ending at 100, the gap is 50, within a range of 60.
        const Vec3 nearest = glm::clamp(light.position, batch.bounds.min, batch.bounds.max);
        return glm::distance(nearest, light.position) < light.range;
    });
}

int ViewPlan::DrawCount() const
{
    return static_cast<int>(Casters().size() + Opaque().size() + _translucent.Runs().size()) + (_sky.height > 0);
}

std::size_t ViewPlan::TriangleCount() const
{
    std::size_t indices = _translucent.Indices().size();
    for (const MeshBatch& batch : Opaque())
        indices += batch.mesh->indices.size() * batch.instances.size();
    for (const MeshBatch& batch : Casters())
        indices += batch.mesh->shadowIndices.size() * batch.instances.size();
    return indices / 3;
}
