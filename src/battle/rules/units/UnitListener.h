#pragma once

class GameUnitController;

/// What a unit tells its viewer, from inside the fixed step. A listener reads the battle and never changes it.
class UnitListener {
public:
    virtual ~UnitListener() = default;

    virtual void OnActivate() {}
    /// Amounts are hundredths of a health point, already applied to Health.
    virtual void OnDamage(int /*damage*/) {}
    virtual void OnHeal(int /*health*/) {}
    virtual void OnBoost() {}
    virtual void OnBoostEnd() {}
    /// The unit blows itself up; OnKill follows.
    virtual void OnSelfDestruct() {}
    virtual void OnKill() {}

    /// A tower or castle keeps its weapon on a target, in every step in which it has one.
    virtual void OnAim(const GameUnitController& /*target*/) {}
    /// One shot of the card's WeaponType.
    virtual void OnShoot(const GameUnitController& /*target*/) {}
    /// A bomb acts on its area. The first time, its AI_Frame equals its ROF.
    virtual void OnBombAction() {}
};
