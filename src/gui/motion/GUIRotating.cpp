/*
 * Turns the object and waits, over and over. With the defaults, a full turn takes eight steps,
 * about 4 seconds.
 */
#include "gui/motion/GUIRotating.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GUIRotating);

void GUIRotating::Bind(Binder& layout)
{
    layout.Field("IntervalTime", IntervalTime);
    layout.Field("RotAmount", RotAmount);
}

Routine GUIRotating::Turn()
{
    // Has no end of its own; OnDisable stops it.
    for (;;) {
        Object().Rotate({0, 0, RotAmount});
        co_await Seconds{IntervalTime};
    }
}
