#pragma once

#include "engine/animation/Curve.h"
#include "stage/effects/SPEffects.h"
#include "stage/units/UnitSkin.h"

class ParticleSystem;

/// A vehicle's model, and how its parts move. Angles are degrees.
class SingleVehicle final : public UnitSkin {
public:
    /// 0 is the plain paint; the others count from 1.
    void SetTexture(int texture);
    /// Eases the head towards a yaw, and pushes it back by a share of its full recoil.
    void TurnHead(float yaw, float kick);
    void AimTurret(Vec3 point);
    /// Lifts the gun for a target at that share of its range, both squared.
    void ElevateArtillery(float rangeShare);
    /// Turns the wheels and moves the tracks on, for one frame.
    void Roll(int speed10, float steering);
    void SetFlames(bool burning);
    void BreakApart();

    Ref<SceneObject> Head, HeavyArtillaryHead;
    SPEffects MainWeaponEffect = SPEffects::TankShotMuzzle;
    Curve curvHead;
    float InitHeadRot = 0;

private:
    void Bind(Binder& layout) override;

    void Throw(SceneObject* part, float sideways, float upwards, float restHeight);

    Ref<SceneObject> MainBody, Turret, ArtillaryPosMain, WheelsAndChains, _treads;
    std::vector<Ref<SceneObject>> RearWheels, _frontWheels;
    Ref<ParticleSystem> Fire1, Fire2;
    /// Each is a map of palette names, as a model's `swap`.
    std::vector<DataNode> AltTextures;
    Curve curvArtillary;
    float WeaponKick = 1;
    Vec3 InitHeadLocalPos{0};

    float _headYaw = 0, _wheelAngle = 0;
    float _chainPos = 0; ///< from one cleat to the next
};
