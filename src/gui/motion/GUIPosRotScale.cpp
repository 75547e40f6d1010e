/*
 * Adds an offset from two curves to the motion of its base class, on the clock that StartIn and
 * Elapsed share.
 */
#include "gui/motion/GUIPosRotScale.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GUIPosRotScale);

void GUIPosRotScale::Init(float startTime, bool initLocalpos)
{
    StartIn(startTime);
    // Without the flag, the centre already in localPos stays: the one from Bind, unless it was set
    // since.
    if (initLocalpos)
        localPos = Object().LocalPosition();
}

void GUIPosRotScale::Bind(Binder& layout)
{
    PoseMotion::Bind(layout);
    _x.Bind(layout, "curvPosX", "adjPosX");
    _y.Bind(layout, "curvPosY", "adjPosY");
    localPos = Object().LocalPosition();
}

void GUIPosRotScale::Update()
{
    PoseMotion::Update();
    Object().SetLocalPosition(localPos + Vec3(_x(Elapsed()), _y(Elapsed()), 0));
}
