/*
 * Show sets the marker's size, texture and full opacity at once; Hide and MakeSemiTransparent only
 * set a goal, which Update then eases the alpha towards.
 */
#include "stage/effects/BombEffect.h"

#include "engine/render/Quad.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(BombEffect);

namespace {

constexpr float kDescribedRadius = 50;

} // namespace

void BombEffect::Bind(Binder& layout)
{
    // Needs at least one entry, since Show falls back on the first.
    textures = layout.Required<std::vector<std::string>>("textures");
    layout.Sibling(renderer);
}

void BombEffect::Show(int texId, int unitRadius, bool flip)
{
    _alpha = _desAlpha = 1;
    // A radius of 100 doubles the size, and a flip mirrors it along z.
    Object().SetLocalScale(Vec3(1, 1, flip ? -1 : 1) * (static_cast<float>(unitRadius) / kDescribedRadius));
    // A newer database may name a texture that this build lacks.
    const bool isKnown = texId >= 0 && texId < std::ssize(textures);
    renderer->material->SetTexture(Material::kMainTexture, textures.at(isKnown ? texId : 0));
    renderer->material->SetFloat(Material::kAlpha, _alpha);
    Object().SetActive(true);
}

void BombEffect::Update()
{
    if (std::abs(_alpha - _desAlpha) <= 0.05f)
        return;
    // Takes a share of what is left, so the fade slows down: at 0.02 seconds a frame, 1 goes to
    // 0.96 on the way to 0.
    _alpha = Lerp(_alpha, _desAlpha, 2 * Time::Delta());
    renderer->material->SetFloat(Material::kAlpha, _alpha);
}
