/*
 * Hands Pose the ShowPercent of the linked screen, or a constant 1 without one.
 */
#include "gui/motion/GUIRotScale.h"

#include "engine/scene/Binder.h"
#include "gui/navigation/MenuWidget.h"

REGISTER_COMPONENT(GUIRotScale);

void GUIRotScale::Bind(Binder& layout)
{
    PoseMotion::Bind(layout);
    layout.LinkIfPresent("wdgBack", wdgBack);
}

void GUIRotScale::Update()
{
    Pose(wdgBack ? wdgBack->ShowPercent : 1);
}
