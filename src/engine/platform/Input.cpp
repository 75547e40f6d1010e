/*
 * Collects input as it is posted and releases it one frame at a time. BeginFrame moves what was
 * posted into the current events and replays the touches through Track, which updates the fingers
 * on the screen. The readers give out spans and references into this one shared state, so these
 * hold only until the next BeginFrame or Reset.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Events {
    std::vector<TouchEvent> touches;
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
};

struct State {
    Events posted, current;
    std::vector<Touch> fingers;
    Vec2 pointer{0};
} state;

// Adds up the steps of a frame: a finger going from x = 10 to 14 to 20 gets a delta of 10. A
// finger that is already down is moved by a second Began, and one that is not known to be down
// changes only the pointer.
void Track(const TouchEvent& event)
{
    state.pointer = event.position;
    const auto touch = std::ranges::find(state.fingers, event.finger, &Touch::finger);
    if (touch == state.fingers.end()) {
        if (event.phase == TouchEvent::Phase::Began)
            state.fingers.push_back({event.finger, event.position});
    } else if (event.phase == TouchEvent::Phase::Ended) {
        state.fingers.erase(touch);
    } else {
        touch->delta += event.position - std::exchange(touch->position, event.position);
    }
}

} // namespace

std::span<const TouchEvent> Input::TouchEvents()
{
    return state.current.touches;
}

std::span<const Touch> Input::Touches()
{
    return state.fingers;
}

Vec2 Input::PointerPosition()
{
    return state.pointer;
}

bool Input::KeyPressed(Key key)
{
    return std::ranges::count(state.current.keys, key) > 0;
}

const std::string& Input::TypedText()
{
    return state.current.text;
}

float Input::Wheel()
{
    return state.current.wheel;
}

void Input::Post(const TouchEvent& event)
{
    state.posted.touches.push_back(event);
}

void Input::Post(Key key)
{
    state.posted.keys.push_back(key);
}

void Input::PostText(const std::string& text)
{
    state.posted.text += text;
}

// Turns add up until the next frame, but the pointer moves at once.
void Input::PostWheel(float notches, Vec2 pointer)
{
    state.posted.wheel += notches;
    state.pointer = pointer;
}

void Input::BeginFrame()
{
    // Leaves the posted events empty, so each event counts for one frame.
    state.current = std::exchange(state.posted, {});
    // Must come before the replay, which adds to these deltas.
    for (Touch& touch : state.fingers)
        touch.delta = Vec2(0);
    std::ranges::for_each(state.current.touches, Track);
}

// Also forgets fingers still held down; their later moves are ignored until they begin again.
void Input::Reset()
{
    state = {};
}
