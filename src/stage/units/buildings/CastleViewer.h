#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "stage/units/GameUnitViewer.h"
#include "stage/units/buildings/SingleTower.h"

class GUICastleLevel;
class PointLight;

/// Shows a castle, which defends itself, burns when it is weak and blows up when it falls.
class CastleViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

    /// What the lights ease towards, from 0 to 1.
    float lightIntensity = 0;

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnAim(const GameUnitController& target) override { RotateTurret(target); }
    void OnShoot(const GameUnitController& target) override { ShootTurret(target); }
    void OnDamage(int damage) override;
    void OnKill() override;

    void RotateTurret(const GameUnitController& target);
    void ShootTurret(const GameUnitController& target);
    void UpdateLights();
    void UpdateLevelLabel();

    Ref<SingleTower> _building;
    Ref<SceneObject> effFire, effExplosion;
    Ref<GUICastleLevel> _myCastleLevel;
    SPEffects MainWeaponEffect = SPEffects::TankShotMuzzle;

    std::vector<Ref<PointLight>> lights;
    Color colCastleLightBlue, colCastleLightRed;
    Curve curvLights;
    Vec2 curvLightAdj{1}; ///< a time factor and an intensity factor
    float _lightIntensity = 0;
};
