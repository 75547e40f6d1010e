/*
 * Draws a projectile of the rules, looking it up by its id each time rather than keeping a
 * pointer, since the rules may drop it at any step. Launch clones the template and sets the start;
 * FixedUpdate samples the true position and adds the lift of a lobbed shell; Update glides between
 * samples, turns the nose along the path, and removes the object once the id is no longer found.
 */
#include "stage/units/MissileViewer.h"

#include "battle/Mission.h"
#include "engine/base/Random.h"
#include "engine/render/Model.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "stage/effects/SpecialEffectManager.h"

REGISTER_COMPONENT(MissileViewer);

namespace {

constexpr float kTrailSeconds = 3;
/// A projectile goes off this near to a unit's middle.
constexpr float kHitDistance = 30;
constexpr float kSquadScatter = 10;

std::string_view TemplateOf(Missile::Kind kind)
{
    if (kind == Missile::Kind::Rocket)
        return "units/rocket";
    return kind == Missile::Kind::TankShot ? "units/tank-shell" : "units/artillery-shell";
}

Vec3 PositionOf(const Missile& missile)
{
    return ToWorld(missile.Position1000) * 0.001f;
}

/// The way left to the first unit in the projectile's path, if any stands in it.
std::optional<float> WayLeft(const Missile& missile)
{
    const Vec3 heading = Normalized(ToWorld(missile.Speed1000));
    std::optional<float> nearest;
    for (const GameUnitController* unit : Mission::Rules.UnitsOf(missile.Victims)) {
        const Vec3 offset = ToWorld(unit->MidPosition()) - PositionOf(missile);
        const float ahead = glm::dot(offset, heading);
        // Units behind are passed over, and the sideways gap must stay under kHitDistance. A unit
        // 100 ahead and 20 aside counts, with 100 - 30 = 70 left to fly.
        if (ahead > 0 && glm::length(offset - heading * ahead) < kHitDistance)
            nearest = std::min(nearest.value_or(ahead), std::max(ahead - kHitDistance, 0.0f));
    }
    return nearest;
}

} // namespace

MissileViewer& MissileViewer::Launch(const Missile& missile, SceneObject* parent)
{
    MissileViewer& viewer = *Scene::Instantiate(TemplateOf(missile.MyKind), parent).Get<MissileViewer>();
    viewer._id = missile.Id;
    viewer._start = PositionOf(missile);
    viewer._position.JumpTo(viewer._start);
    viewer.Object().SetLocalPosition(viewer._start);
    viewer.Object().SetLocalRotation(LookRotation(ToWorld(missile.Speed1000)));
    // The side is told from the victims: a projectile aimed at the opponent is the player's, and
    // so blue.
    viewer.Head->Get<Model>()->SetTeam(missile.Victims == Team::Opponent ? "blue" : "red");
    return viewer;
}

void MissileViewer::ShowExplosion(const Missile::Impact& impact)
{
    const bool onSquad = impact.Unit && impact.Unit->Type() == UnitType::Soldier;
    Vec3 point = ToWorld(impact.Point);
    if (onSquad)
        point += Vec3{Random::Range(-kSquadScatter, kSquadScatter), 0, Random::Range(-kSquadScatter, kSquadScatter)};
    // A hit on soldiers looks like one on bare ground; other units get the vehicle's explosion.
    const bool onGround = onSquad || !impact.Unit;
    SpecialEffectManager::ShowEffect(onGround ? SPEffects::GroundExplosionSmall : SPEffects::VehicleExplosionSmall,
                                     point);
}

void MissileViewer::Bind(Binder& layout)
{
    layout.Link("Head", Head);
    layout.Link("Trail", Trail);
    layout.Field("lob", _lob);
}

void MissileViewer::FixedUpdate()
{
    const Missile* missile = Mission::Rules.FindMissile(_id);
    if (!missile)
        return;
    // Half of the gap is closed in each step, so a lift of 0 heading for 40 goes to 20, 30, 35.
    // The shell does not jump when another unit becomes the nearest.
    if (_lob > 0)
        _lift = Lerp(_lift, LiftOf(*missile), 0.5f);
    _position.StepTo(PositionOf(*missile) + kUp * _lift);
}

void MissileViewer::Update()
{
    if (!Mission::Rules.FindMissile(_id)) {
        Remove();
        return;
    }
    const Vec3 position = _position.Now();
    // The direction is taken from the old place, so the turn has to come before the move below.
    if (Normalized(position - Object().LocalPosition()) != Vec3(0))
        Object().SetLocalRotation(LookRotation(position - Object().LocalPosition()));
    Object().SetLocalPosition(position);
}

float MissileViewer::LiftOf(const Missile& missile) const
{
    // A parabola over the whole way; with nothing ahead, the shell sinks back to its true path.
    const float flown = glm::distance(_start, PositionOf(missile));
    const std::optional<float> left = WayLeft(missile);
    // With a lob of 0.5, 100 flown and 100 left, the lift is 0.5 * 100 * 100 / 200 = 25, and it is
    // 0 at both ends. The lower bound of 1 prevents a division by zero. With nothing ahead,
    // FixedUpdate goes halfway to 0.8 of the lift, which leaves 0.9 of it after each step.
    return left ? _lob * flown * *left / std::max(flown + *left, 1.0f) : _lift * 0.8f;
}

void MissileViewer::Remove()
{
    // The trail must change parents first, or it would be destroyed together with this object.
    Trail->SetParentInPlace(Object().Parent());
    for (ParticleSystem* smoke : Trail->GetAllInChildren<ParticleSystem>())
        smoke->Stop();
    Trail->Destroy(kTrailSeconds);
    Object().Destroy();
}
