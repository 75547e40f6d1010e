#pragma once

#include "battle/rules/Missile.h"
#include "engine/scene/Component.h"
#include "stage/units/SteppedPoint.h"

/// A rocket or shell in flight. When the rules let go of it, it goes too, and leaves its trail to fade.
class MissileViewer final : public Component {
public:
    /// The parent stands at the origin.
    static MissileViewer& Launch(const Missile& missile, SceneObject* parent);
    static void ShowExplosion(const Missile::Impact& impact);

private:
    void Bind(Binder& layout) override;
    void FixedUpdate() override;
    void Update() override;

    /// How far above its true, flat path a lobbed shell is drawn.
    float LiftOf(const Missile& missile) const;
    void Remove();

    Ref<SceneObject> Head, Trail;
    /// The slope at which it seems to rise and to fall.
    float _lob = 0;

    int _id = 0;
    Vec3 _start{0};
    SteppedPoint _position;
    float _lift = 0;
};
