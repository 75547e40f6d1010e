/*
 * Declares the link between one vehicle unit of the rules and the model that shows it, with a
 * firing method for each kind of weapon.
 */
#pragma once

#include "engine/animation/Curve.h"
#include "stage/units/GameUnitViewer.h"
#include "stage/units/vehicles/SingleVehicle.h"

class VehicleController;

/// Shows a vehicle driving, aiming, firing and flying apart.
class VehicleViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

    // Set by Initialize, which has to run before anything that moves or fires the vehicle.
    Ref<SingleVehicle> CurrentVehicle;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void OnActivate() override;
    void OnShoot(const GameUnitController& target) override;
    void OnKill() override;
    std::string_view StatIcon() const override;

    const VehicleController& MyController() const;
    bool IsFrozen() const;
    // In degrees from the hull's own heading, as TurnHead takes it.
    float WantedHeadYaw() const;

    const SceneObject& FireWithRecoil(SPEffects effect, const GameUnitController& target);
    void ShootTurret(const GameUnitController& target);
    void ShootMiniCannon(const GameUnitController& target);
    void ShootCannon(const GameUnitController& target);
    void ShootRocket(const GameUnitController& target);
    void ShootFire();
    void ShootArtillery(const GameUnitController& target);

    // Recoil after a shot, at 0.075 a frame; its value is TurnHead's kick.
    Curve curvShoot;
    Ref<SceneObject> effHeal, effRepair;
    // Mission frame of the last shot that kicked.
    int _shootFrame = 0;
};
