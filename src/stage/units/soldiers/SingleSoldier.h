#pragma once

#include "engine/base/Math.h"
#include "stage/units/UnitSkin.h"
#include "stage/units/soldiers/SoldierWeapon.h"

class GameUnitViewer;
class StateMachine;

/// One soldier of a squad, who walks, aims, vaults over shields and falls.
class SingleSoldier final : public UnitSkin {
public:
    void Initialize(GameUnitViewer& viewer, SPEffects shootEffect);
    /// Turns the upper body along a direction of the world, and then by some more degrees.
    void Aim(Vec3 direction, Vec3 adjust);
    void ShootEffect();
    /// He moves under `ground`, and so stays where he fell.
    void Kill(SceneObject* ground);

    Ref<SceneObject> MainSpine;
    bool IsAlive = true;

private:
    void Bind(Binder& layout) override;
    void FixedUpdate() override;

    void ChooseGait();
    void JumpShields();
    bool IsBeforeShield() const;

    Ref<GameUnitViewer> MyViewer;
    Ref<StateMachine> MyAnimator;
    Ref<SceneObject> RiotShield;
    Vec3 SpineInitPos{0};
    SoldierWeapon CurrentWeapon;
    int JumpingTimer = 120; ///< steps since the last jump
    float WeaponKick = 0;
    /// How far a WeaponKick of 1 would throw the upper body back.
    float _kickLength = 0;
};
