#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"

enum class Key { Back, Backspace, Enter, Paste };

/// Something a finger did. Positions are pixels from the bottom left.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended };

    Phase phase = Phase::Began;
    int finger = 0;
    Vec2 position{0};
};

/// A finger that is on the screen.
struct Touch {
    int finger = 0;
    Vec2 position{0};
    /// How far it moved in this frame.
    Vec2 delta{0};
};

/// What the player did since the last frame. On a desktop the mouse is a finger.
class Input {
public:
    /// In the order they happened; a quick tap can begin and end within one frame.
    static std::span<const TouchEvent> TouchEvents();
    static std::span<const Touch> Touches();
    /// Where a finger was last seen.
    static Vec2 PointerPosition();
    static bool KeyPressed(Key key);
    static const std::string& TypedText();
    /// Notches of the mouse wheel, positive away from the player.
    static float Wheel();

    // The platform, or a script in its place, posts events. They count from the next frame.
    static void Post(const TouchEvent& event);
    static void Post(Key key);
    static void PostText(const std::string& text);
    static void PostWheel(float notches, Vec2 pointer);

    static void BeginFrame();
    static void Reset();
};
