/*
 * Passes the delay to StartIn and leaves the motion to PoseMotion.
 */
#include "gui/motion/GUIRotScaleOpacAdvanced.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GUIRotScaleOpacAdvanced);

void GUIRotScaleOpacAdvanced::Show(float delay)
{
    StartIn(delay);
}
