/*
 * Shifts the object vertically by a curve over game time.
 */
#include "gui/motion/GUIMoving.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(GUIMoving);

void GUIMoving::Bind(Binder& layout)
{
    _y.Bind(layout, "curvYPos", "adjPosY");
}

void GUIMoving::Start()
{
    // A fixed base for Update; shifting from the current position would add up frame after frame.
    initPos = Object().LocalPosition();
}

void GUIMoving::Update()
{
    Object().SetLocalPosition(initPos + kUp * _y(Time::Now()));
}
