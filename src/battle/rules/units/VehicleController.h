#pragma once

#include "battle/rules/units/GameUnitController.h"

/// A ground vehicle: it steers along its lane, changes lane when blocked, and fights, rams or supports.
class VehicleController final : public GameUnitController {
public:
    void Initialize(const UnitSetup& setup) override;
    void DoAI() override;
    void AddTo(Digest& digest) const override;

    /// The lane to drive on. Leaves the checks of the last lane tried in BlockingShield and BlockingUnit.
    int FullyCheckBlocked();

    int HeadRotation10 = 0;
    int HAxis100 = 0; ///< the steering axis, from -100 to 100

private:
    bool IsBlockedOn(int wayLine);
    void Shoot(GameUnitController& target, int headError);
    // To the rules these two are a turret; only the viewer tells them apart.
    void ShootMiniCannon(GameUnitController& target) { ShootTurret(target); }
    void ShootFire(GameUnitController& target) { ShootTurret(target); }
    void ShootCannon(const GameUnitController& target);
    void ShootArtillery(const GameUnitController& target);
    /// Rams a target that is close enough, or else says whether to hold for it.
    bool CloseInOn(GameUnitController& target);
    bool WaitsBeforeCastle() const;
    void Support();
    /// Sets the move state, the lane and the desired speed, and returns where the steering axis should go.
    int ChooseCourse(int newLane, bool holding);
    void Drive(int steeringTarget);
};
