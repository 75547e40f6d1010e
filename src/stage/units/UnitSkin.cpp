/*
 * Holds the model of a unit with its sounds, effects and particles, and switches them as the
 * unit's state changes. Bind collects the parts, of which several are optional. SetWorking turns
 * the effects and the idle motion on or off together; StartWorking builds on it, and
 * ShowKillParticles uses it to quiet the skin before the kill effect appears.
 */
#include "stage/units/UnitSkin.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Binder.h"
#include "stage/effects/MovingUnitParticle.h"

REGISTER_COMPONENT(UnitSkin);

namespace {

/// Thin enough to let the faces of the model show through.
constexpr Color kSoot{0.2f, 0.2f, 0.2f, 0.74f};

} // namespace

void UnitSkin::Bind(Binder& layout)
{
    layout.Sibling(_model);
    layout.Field("rankHeight", rankHeight);
    layout.LinkIfPresent("AudActive", AudActive);
    layout.LinkIfPresent("AudEngine", AudEngine);
    layout.LinkIfPresent("effects", _effects);
    layout.LinkIfPresent("KillParticles", KillParticles);
    // Null on a skin without idle motion, which is why SetWorking tests it.
    _idleMotion = Object().Get<AnimationPlayer>();
    for (MovingUnitParticle* particle : Object().GetAllInChildren<MovingUnitParticle>())
        Particles.emplace_back(particle);
    // Groups asks the model, so this has to come after _model is linked.
    Muzzles = Groups("muzzle");
}

void UnitSkin::SetTeam(Team team)
{
    _model->SetTeam(team == Team::Player ? "blue" : "red");
}

void UnitSkin::Repaint(const DataNode& swap)
{
    _model->SetSwap(swap);
}

void UnitSkin::SetWorking(bool working)
{
    SetActive(_effects, working);
    if (_idleMotion)
        _idleMotion->SetEnabled(working);
}

void UnitSkin::StartWorking()
{
    SetWorking(true);
    AudActive->Play();
}

void UnitSkin::SetEmition(float share)
{
    for (MovingUnitParticle* particle : Particles)
        particle->SetEmition(share);
}

void UnitSkin::ShowKillParticles()
{
    SetWorking(false);
    // SetWorking does not touch these, so they are hidden separately and a later SetWorking would
    // not bring them back.
    for (MovingUnitParticle* particle : Particles)
        SetActive(particle, false);
    SetActive(KillParticles, true);
}

void UnitSkin::Scorch(const SceneObject& group)
{
    // Nothing here takes the soot off again; it stays until other code sets the flash.
    for (MeshRenderer* renderer : group.GetAllInChildren<MeshRenderer>())
        renderer->look.flash = kSoot;
}

SceneObject* UnitSkin::Group(std::string_view name) const
{
    return _model->Group(name);
}

std::vector<Ref<SceneObject>> UnitSkin::Groups(std::string_view name) const
{
    const std::vector<SceneObject*> groups = _model->Groups(name);
    // An empty list is a valid result: FireFromNext then fires from the unit's middle.
    return {groups.begin(), groups.end()};
}
