#pragma once

#include <optional>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

/// The events of the fingers that came down in this frame.
inline std::vector<TouchEvent> BegunTouches()
{
    std::vector<TouchEvent> begun;
    for (const TouchEvent& event : Input::TouchEvents()) {
        if (event.phase == TouchEvent::Phase::Began)
            begun.push_back(event);
    }
    return begun;
}

/// Nothing once that finger has left the screen.
inline std::optional<Vec2> PositionOfFinger(int finger)
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.finger == finger)
            return touch.position;
    }
    return std::nullopt;
}

/// Multiplies a drag in pixels, so that the same share of any screen counts the same.
inline float DragScale()
{
    constexpr float kReferenceWidth = 960;
    return kReferenceWidth / Screen::Size().x;
}
