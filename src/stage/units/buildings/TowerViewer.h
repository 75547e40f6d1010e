#pragma once

#include "stage/units/GameUnitViewer.h"
#include "stage/units/buildings/SingleTower.h"

/// Shows a tower at its work, or keeping its weapon on a target.
class TowerViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

    Ref<SingleTower> CurrentTower;

private:
    void Bind(Binder& layout) override;

    void OnActivate() override;
    void OnAim(const GameUnitController& target) override;
    void OnShoot(const GameUnitController& target) override;
    void OnKill() override;

    /// The muzzle effect of each weapon number.
    std::vector<SPEffects> weapons;
    SPEffects mainWeaponEffect = SPEffects::TankShotMuzzle;
};
