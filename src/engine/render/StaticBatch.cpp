/*
 * Start sorts the meshes of running renderers by ground square and look, builds one mesh from each
 * pile and switches the renderers off. The chunks are kept in this object's space, so AddTo places
 * them all with its current world matrix.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/frame/ViewPlan.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(StaticBatch);

namespace {

/// Much of a backdrop is in view at once, so small chunks would only add draws.
constexpr float kBackdropChunkSize = 1024;

struct Pile {
    Vec2 square;
    MeshLook look;
    MeshBuilder builder;
};

MeshBuilder& PileFor(std::vector<Pile>& piles, Vec2 square, const MeshLook& look)
{
    const auto match =
        std::ranges::find_if(piles, [&](const Pile& pile) { return pile.square == square && pile.look == look; });
    // The reference holds only until another pile is added, as growing the vector may move them
    // all.
    return match != piles.end() ? match->builder : piles.emplace_back(Pile{square, look}).builder;
}

} // namespace

void StaticBatch::AddTo(ViewPlan& plan) const
{
    for (const Chunk& chunk : _chunks)
        plan.AddMesh(chunk.mesh, Object().WorldMatrix(), chunk.look);
}

void StaticBatch::Bind(Binder& layout)
{
    layout.Field("chunkSize", _chunkSize);
}

void StaticBatch::Start()
{
    const Mat4 worldToLocal = glm::inverse(Object().WorldMatrix());
    std::vector<Pile> piles;
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh || renderer->material)
            continue;
        const Mat4 placement = worldToLocal * renderer->Object().WorldMatrix();
        const Vec3 middle = renderer->mesh->bounds.Transformed(placement).Center();
        MeshLook look = renderer->look;
        // Tint and shadow casting go to the builder mesh by mesh and are levelled in the look, so
        // that renderers differing only in these share a pile.
        const Color tint = std::exchange(look.tint, Color::White());
        const bool castsShadows = std::exchange(look.castsShadows, true);
        const float side = look.hazy ? kBackdropChunkSize : _chunkSize;
        // With a side of 256, a middle at x 300 and z -10 falls in square (1, -1).
        const Vec2 square = glm::floor(Vec2(middle.x, middle.z) / side);
        PileFor(piles, square, look).AddMesh(*renderer->mesh, placement, tint, castsShadows);
        renderer->SetEnabled(false);
    }
    for (Pile& pile : piles)
        _chunks.push_back({pile.builder.Build(), pile.look});
}
