#pragma once

#include "engine/animation/Curve.h"
#include "stage/units/UnitSkin.h"

/// A helicopter's model, and how its parts move. Angles are degrees.
class SingleHelicopter final : public UnitSkin {
public:
    void SpinBlades();
    /// Eases the body towards a yaw, dips its nose, and lets it sway as it would at that time in seconds.
    void Hover(float yaw, float pitch, float time);
    /// Leaves a black hull without blades.
    void Burn();
    void Fall();

    Ref<SceneObject> MainBody;

private:
    void Bind(Binder& layout) override;

    std::vector<Ref<SceneObject>> Blades, _tailBlades;
    Curve curvRoll, curvYNoise;
    /// Each is a time factor and an amplitude.
    Vec2 RollAdjust{1}, YNoiseAdjust{1};
    /// The nose dips no further, however fast the card is.
    float _maxPitch = 90;
    Vec3 _restPosition{0};
    float _yaw = 0;
};
