/*
 * Turns gestures into input events posted one at a time, with a frame stepped after each so that
 * the game can handle it before the next. Post remembers the last position, from which MoveTo
 * starts and at which Lift ends.
 */
#include "drive/Finger.h"

#include "drive/ScriptLine.h"
#include "drive/Widgets.h"
#include "engine/ui/controls/InputField.h"

namespace {

/// Long enough for a screen to slide in.
constexpr float kSecondsToComeIntoReach = 3;
/// Pixels a frame. Anything faster would slip from under the finger.
constexpr float kSlowEnoughToTouch = 2;
constexpr int kFramesOfAMove = 15;

} // namespace

Vec2 Finger::Reach(std::string_view widget)
{
    std::optional<Vec2> point;
    const auto isAtRest = [&] {
        // Compares this frame's point with the last one's: a widget that moved 1 pixel is at rest,
        // one that moved 5 is not. The first call has nothing to compare with.
        const std::optional<Vec2> before = std::exchange(point, Widgets::TouchPoint(widget));
        return before && point && glm::distance(*before, *point) < kSlowEnoughToTouch;
    };
    // A widget still moving at the deadline is touched where it was last seen.
    if (!_driver.WaitUntil(isAtRest, kSecondsToComeIntoReach) && !point)
        throw LineFailed(Widgets::WhyUntouchable(widget));
    return *point;
}

void Finger::Press(Vec2 point)
{
    Post(TouchEvent::Phase::Began, point);
}

void Finger::MoveTo(Vec2 point)
{
    const Vec2 from = _position;
    for (int frame = 1; frame <= kFramesOfAMove; ++frame)
        Post(TouchEvent::Phase::Moved, Lerp(from, point, static_cast<float>(frame) / kFramesOfAMove));
}

void Finger::Lift()
{
    Post(TouchEvent::Phase::Ended, _position);
}

void Finger::Tap(Vec2 point)
{
    Press(point);
    Lift();
}

void Finger::Drag(Vec2 from, Vec2 to)
{
    Press(from);
    MoveTo(to);
    _driver.Step();
    Lift();
}

void Finger::Type(const std::string& text)
{
    const InputField* field = InputField::Focused();
    if (!field)
        throw LineFailed("no input field has the keyboard");
    // The starting length bounds the presses, so a field that refuses to empty cannot loop
    // forever.
    for (std::size_t left = field->Value().size(); left > 0 && InputField::Focused() && !field->Value().empty(); --left)
        PressKey(Key::Backspace);
    Input::PostText(text);
    _driver.Step();
}

void Finger::PressKey(Key key)
{
    Input::Post(key);
    _driver.Step();
}

void Finger::Post(TouchEvent::Phase phase, Vec2 point)
{
    _position = point;
    Input::Post({phase, _id, point});
    _driver.Step();
}
