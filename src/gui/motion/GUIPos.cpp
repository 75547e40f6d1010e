/*
 * Adds two curves, timed from the last Show, to the position recorded in Start.
 */
#include "gui/motion/GUIPos.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(GUIPos);

void GUIPos::Show()
{
    _startTime = Time::Now();
    Object().SetActive(true);
}

void GUIPos::Bind(Binder& layout)
{
    _x.Bind(layout, "curvPosX", "adjPosX");
    _y.Bind(layout, "curvPosY", "adjPosY");
}

void GUIPos::Start()
{
    // Kept apart from the live position, so that another Show replays the motion around the same
    // point.
    localPos = Object().LocalPosition();
}

void GUIPos::Update()
{
    const float seconds = Time::Now() - _startTime;
    Object().SetLocalPosition(localPos + Vec3(_x(seconds), _y(seconds), 0));
}
