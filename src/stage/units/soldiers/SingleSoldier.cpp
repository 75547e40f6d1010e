/*
 * Animates one soldier on behalf of the squad's viewer, from whose unit he reads speed, direction
 * and weapon. The viewer calls Initialize once and then Aim each frame; FixedUpdate chooses the
 * gait, starts jumps over shields and lets the recoil fade. ShootEffect sets the recoil that the
 * next Aim shows. Kill ends all of this and takes him out of the squad's object.
 */
#include "stage/units/soldiers/SingleSoldier.h"

#include <algorithm>

#include "battle/Mission.h"
#include "battle/rules/units/SoldierController.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "stage/units/GameUnitViewer.h"
#include "stage/units/Gunnery.h"

REGISTER_COMPONENT(SingleSoldier);

namespace {

constexpr int kRiotWeapon = 2;
/// The rules move a squad only above this speed.
constexpr int kWalkingSpeed10 = 100;
// Steps after a jump.
constexpr int kShieldShowsAgain = 40, kMayJumpAgain = 60;
constexpr float kShieldHalfWidth = 30;
constexpr float kLyingSeconds = 5;

} // namespace

void SingleSoldier::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    layout.Sibling(MyAnimator);
    layout.Link("spine", MainSpine);
    layout.Field("kickLength", _kickLength);
    SpineInitPos = MainSpine->LocalPosition();
    // Initialize takes the first muzzle for his weapon, so a model without one is refused here
    // with a clear message.
    if (Muzzles.empty())
        layout.Fail("its model has no muzzle to shoot from");
}

void SingleSoldier::Initialize(GameUnitViewer& viewer, SPEffects shootEffect)
{
    MyViewer = &viewer;
    CurrentWeapon = {Muzzles.at(0), shootEffect};
    // The model's shield is hidden for everyone first. RiotShield is set only for the riot weapon
    // and stays null for the rest, so later calls can never show a shield to the wrong soldier.
    SetActive(Group("shield"), false);
    if (viewer.Unit().MyDbUnitData->Weapon == kRiotWeapon)
        RiotShield = Group("shield");
    SetActive(RiotShield, true);
    // Soldiers who march in perfect time look like one model drawn three times.
    MyAnimator->SetSpeed(Random::Range(0.92f, 1.08f));
}

void SingleSoldier::Aim(Vec3 direction, Vec3 adjust)
{
    // The recoil of the last frame is taken back first, so that the angles are measured from the
    // spine's rest position.
    MainSpine->SetLocalPosition(SpineInitPos);
    const Quat aim = Euler(AnglesTowards(*MainSpine, MainSpine->Position() + direction)) * Euler(adjust);
    MainSpine->SetLocalRotation(aim);
    // Recoil pushes the spine back along the aimed direction: a WeaponKick of 0.2 with a kick
    // length of 10 moves it by 2.
    MainSpine->SetLocalPosition(SpineInitPos - aim * kRight * WeaponKick * _kickLength);
}

void SingleSoldier::ShootEffect()
{
    const auto range = static_cast<float>(MyViewer->Unit().MyDbUnitData->Range);
    ShowMuzzleEffect(CurrentWeapon.ShootEffect, *CurrentWeapon.MuzzlePos, range);
    WeaponKick = 0.2f;
}

void SingleSoldier::Kill(SceneObject* ground)
{
    // Stops FixedUpdate, so neither gait nor jump can set a trigger that disturbs the death
    // animation.
    IsAlive = false;
    SetActive(RiotShield, false);
    // He leaves the squad's object before it can be removed, and keeps his place in the world. His
    // height is then set to 0, which lays him on the ground.
    Object().SetParentInPlace(ground);
    Object().SetPosition(Object().Position() * Vec3(1, 0, 1));
    MyAnimator->CrossFade(Format("Death {0}", Random::Range(1, 4)), 0.1f);
    Object().Destroy(kLyingSeconds);
}

void SingleSoldier::FixedUpdate()
{
    if (!IsAlive || Mission::WaitFrames > 0)
        return;
    ChooseGait();
    JumpShields();
    // Fades by a share of what is left: with a step of 0.02 s the share is 0.1, so 0.2 becomes
    // 0.18.
    WeaponKick = Lerp(WeaponKick, 0.0f, 5 * Time::FixedStep());
    ++JumpingTimer;
}

void SingleSoldier::ChooseGait()
{
    const bool walks = MyViewer->Unit().Speed10 > kWalkingSpeed10;
    // A trigger is set only in the opposite state, so a jump under way is left alone and triggers
    // don't pile up. The state is "Stand Idle", but its trigger has no space.
    if (MyAnimator->CurrentState() == (walks ? "Stand Idle" : "Walking"))
        MyAnimator->SetTrigger(walks ? "Walking" : "StandIdle");
}

void SingleSoldier::JumpShields()
{
    // The timer starts at 120, so the first jump needs no wait. After a jump it restarts at 0; the
    // own shield returns when it reads 40, and the next jump is possible from 61.
    if (JumpingTimer > kMayJumpAgain && MyViewer->Unit().Speed10 >= kWalkingSpeed10 && IsBeforeShield()) {
        MyAnimator->SetTrigger("JumpOver");
        SetActive(RiotShield, false);
        JumpingTimer = 0;
    }
    if (JumpingTimer == kShieldShowsAgain)
        SetActive(RiotShield, true);
}

bool SingleSoldier::IsBeforeShield() const
{
    const Vec3 position = Object().Position();
    const auto forward = static_cast<float>(MyViewer->Unit().LTR1M1);
    return std::ranges::any_of(Mission::Rules.Field().Shields, [&](IntVec3 shield) {
        // The distance is taken along his own direction: for one who walks towards negative x, a
        // shield 20 further that way is 20 ahead, and one he has passed comes out negative.
        // Shields 30 or more to the side don't count.
        const Vec3 way = ToWorld(shield) - position;
        const float ahead = way.x * forward;
        return std::abs(way.z) < kShieldHalfWidth && ahead > 0 && ahead < SoldierController::ShieldJumpOverDist;
    });
}
