#pragma once

#include <string_view>

#include "drive/Driver.h"
#include "engine/platform/Input.h"

/// Gestures made of real input events. Points are pixels from the bottom left.
class Finger {
public:
    explicit Finger(Driver& driver, int id = 0) : _driver(driver), _id(id) {}

    /// Where to touch a widget, once it has come into reach. Throws LineFailed when it soon has not.
    Vec2 Reach(std::string_view widget);

    void Press(Vec2 point);
    /// Over a quarter of a second.
    void MoveTo(Vec2 point);
    void JumpTo(Vec2 point) { Post(TouchEvent::Phase::Moved, point); }
    void Lift();

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Replaces the text of the input field that has the keyboard.
    void Type(const std::string& text);
    void PressKey(Key key);

private:
    void Post(TouchEvent::Phase phase, Vec2 point);

    Driver& _driver;
    int _id;
    Vec2 _position{0};
};
