/*
 * Flies a helicopter's model by the state of its unit. Each frame runs the base update, the dust
 * and the blades, and then one of three courses: an idle hover in the hangar, flight while alive,
 * or a watch for the ground once dead. OnKill only starts the fall; the viewer removes itself
 * later, when the hull is low enough.
 */
#include "stage/units/helicopters/HelicopterViewer.h"

#include "battle/Mission.h"
#include "battle/rules/units/HelicopterController.h"
#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "stage/effects/SpecialEffectManager.h"

REGISTER_COMPONENT(HelicopterViewer);

void HelicopterViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    CurrentHelicopter = &Wear<SingleHelicopter>(SkinDescription());
    CurrentHelicopter->AudEngine->Play();
    if (Unit().InsideHangar)
        CurrentHelicopter->AudActive->Play();
}

void HelicopterViewer::Update()
{
    GameUnitViewer::Update();
    CurrentHelicopter->SetEmition(SpeedShare());
    CurrentHelicopter->SpinBlades();
    if (Unit().InsideHangar)
        CurrentHelicopter->Hover(0, 0, Time::Now());
    else if (Unit().IsDead)
        CrashOnGround();
    else
        Fly();
}

void HelicopterViewer::Fly()
{
    // Both rotations are in tenths of a degree: a body at 450 on a unit at 300 gives 150, so a yaw
    // of 15 degrees relative to the unit.
    const int turn10 = static_cast<const HelicopterController&>(Unit()).BodyRotation10 - Unit().Rotation10;
    const float yaw = Unit().EnemyInSight ? static_cast<float>(turn10) * 0.1f : static_cast<float>(Unit().LTR1M1);
    // Counted from mission frames, not from the clock, so the sway stands still whenever the frame
    // count does.
    const float battleTime = static_cast<float>(Mission::TotFrames) / CommonDB::FramePerSec;
    // Pitch grows with speed: a Speed10 of 200 asks for 10 degrees, which Hover then limits to the
    // model's maximum.
    CurrentHelicopter->Hover(yaw, static_cast<float>(Unit().Speed10) * 0.05f, battleTime);
    // The engine is still heard at rest, at a volume of 0.5. Outside the action the last volume
    // stays.
    if (Game::GameState == GameSTATE::MissionAction)
        CurrentHelicopter->AudEngine->volume = SpeedShare() + 0.5f;
}

void HelicopterViewer::CrashOnGround()
{
    const Vec3 hull = CurrentHelicopter->MainBody->Position();
    // The height of the hull counts, not that of the viewer's object, because Fall sets only the
    // hull tumbling.
    if (hull.y >= 1)
        return;
    SpecialEffectManager::ShowEffect(SPEffects::BigExplosion, hull);
    SpecialEffectManager::ShowEffect(SPEffects::GroundBlast, hull);
    Object().Destroy();
}

void HelicopterViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    CurrentHelicopter->AudActive->Play();
}

void HelicopterViewer::OnShoot(const GameUnitController& target)
{
    if (Card().WeaponType == WeaponType::Rocket)
        FireFromNext(CurrentHelicopter->Muzzles, SPEffects::RPGMuzzle, target);
    else
        FireBullets(CurrentHelicopter->Muzzles, SPEffects::RifleMuzzle, target);
}

void HelicopterViewer::OnKill()
{
    GameUnitViewer::OnKill();
    // The last frame of an EMP still counts. A helicopter downed by one drops whole, without the
    // explosion, the burning or the loss of its blades.
    const bool isDownedByEmp = Mission::TotFrames <= Unit().EMPLastFrame;
    if (!isDownedByEmp) {
        SpecialEffectManager::ShowEffect(SPEffects::BigExplosion, Object().Position(), Object().Rotation());
        CurrentHelicopter->Burn();
    }
    CurrentHelicopter->Fall();
}
