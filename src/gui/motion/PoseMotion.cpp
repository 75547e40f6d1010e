/*
 * Poses an object from three curves, all read at the seconds since one start time, which StartIn
 * sets and Pose reads through Elapsed.
 */
#include "gui/motion/PoseMotion.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

void PoseMotion::Bind(Binder& layout)
{
    _scale.Bind(layout, "curvScale", "AdjScale");
    _rotation.Bind(layout, "curvRot", "AdjRot");
    _opacity.Bind(layout, "curvOpac", "AdjOpac");
    MyWidget = Object().Get<Widget>();
}

void PoseMotion::StartIn(float offset)
{
    _startTime = Time::Now() + offset;
}

float PoseMotion::Elapsed() const
{
    return Time::Now() - _startTime;
}

void PoseMotion::Pose(float scaleFactor)
{
    const float seconds = Elapsed();
    // The scale curve gives a deviation from 1: a value of 0.2 with a factor of 2 makes 2.4.
    Object().SetLocalScale(scaleFactor * (1 + _scale(seconds)));
    Object().SetLocalEulerAngles({0, 0, _rotation(seconds)});
    if (MyWidget && !_opacity.curve.Empty())
        MyWidget->SetAlpha(_opacity(seconds));
}
