/*
 * Turns gestures into touch events, each posted and followed by one engine step, so a tap takes
 * two frames. The finger's last point is kept in canvas units, and that is where it lifts.
 */
#include "support/TestFinger.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

void TestFinger::Press(Vec2 point)
{
    _point = point;
    Post(TouchEvent::Phase::Began);
}

void TestFinger::Press(const SceneObject& object)
{
    Press(Vec2(object.Position()));
}

void TestFinger::MoveBy(Vec2 distance, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // 100 over 10 frames moves 10 in each.
        _point += distance / static_cast<float>(frames);
        Post(TouchEvent::Phase::Moved);
    }
}

void TestFinger::Lift()
{
    Post(TouchEvent::Phase::Ended);
}

void TestFinger::Tap(const SceneObject& object)
{
    Press(object);
    Lift();
}

void TestFinger::Post(TouchEvent::Phase phase)
{
    Input::Post({phase, _id, Canvas::ToScreen(_point)});
    _runtime.Step();
}
