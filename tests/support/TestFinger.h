#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Input.h"

class Runtime;
class SceneObject;

/// A finger on the test's screen. Points are on the canvas, and every event is followed by a frame.
class TestFinger {
public:
    explicit TestFinger(Runtime& runtime, int id = 0) : _runtime(runtime), _id(id) {}

    void Press(Vec2 point);
    void Press(const SceneObject& object);
    /// In equal steps, one in each frame.
    void MoveBy(Vec2 distance, int frames = 10);
    void Lift();
    void Tap(const SceneObject& object);

private:
    void Post(TouchEvent::Phase phase);

    Runtime& _runtime;
    int _id;
    Vec2 _point{0, 0};
};
