/*
 * Draws a glare as one additive quad that faces the view.
 */
#include "engine/render/effects/Flare.h"

#include <cmath>

#include "engine/render/effects/Billboard.h"
#include "engine/render/frame/ViewPlan.h"
#include "engine/storage/DataFiles.h"

namespace {

constexpr int kOverParticles = 100;

} // namespace

void Flare::AddTo(ViewPlan& plan, Vec3 position, Color light, float brightness) const
{
    if (brightness <= 0)
        return;
    // The area follows the brightness, not the width: size 40 gives a radius of 20 at brightness 1
    // and 40 at brightness 4. The factor on alpha below stops at 1.
    const float radius = size / 2 * std::sqrt(brightness);
    Billboard card{position, plan.View().Right() * radius, plan.View().Up() * radius};
    if (!plan.Sees(card.Box()))
        return;
    // Moved only after the view test, which needs the card at its true place.
    card.PullTowards(plan.View(), radius);
    Color shown = color * light;
    shown.a *= Clamp01(brightness);
    plan.Translucent().Begin(nullptr, kOverParticles, 0);
    plan.Translucent().AddQuad(
        card.Corners(sprite.Uv({0, 0}), sprite.Uv({1, 1}), PackedColor::ForBlending(shown, true)));
}

void Read(const DataNode& node, Flare& flare)
{
    Read(node["sprite"] ? node["sprite"] : DataNode(std::string("glow"), node.Where()), flare.sprite);
    flare.size = node.Get("size", flare.size);
    flare.color = node.Get("colour", flare.color);
}
