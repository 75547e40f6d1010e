#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

/// Everything the game asks of the device. Making one makes it the current platform for as long as it lives.
class Platform {
public:
    static Platform& Current();

    Platform();
    Platform(const Platform&) = delete;
    virtual ~Platform();

    // The frame.
    /// Seconds since the program started.
    virtual double Now() const = 0;
    /// Posts what the player did to Input.
    virtual void PollEvents() = 0;
    /// Makes OpenGL ES 3.0 ready to draw on the screen; throws when the device has none.
    virtual void BeginDrawing() = 0;
    virtual void Present() = 0;
    virtual void WaitForNextFrame() = 0;
    virtual glm::ivec2 ScreenSize() const = 0;

    // The device.
    /// Seconds since 1970 by the device's calendar.
    virtual double WallClock() const;
    /// Two letters, such as "fa"; empty when unknown.
    virtual std::string Language() const = 0;
    virtual std::filesystem::path DataFolder() const = 0;
    /// In multiples of gravity.
    virtual Vec3 Acceleration() const { return {0, 0, -1}; }
    /// Whether sound is to be played aloud.
    virtual bool HasSpeakers() const { return false; }
    virtual void KeepScreenAwake() {}
    /// Whether an input field wants the keyboard.
    virtual void SetTyping(bool /*typing*/) {}

    // The operating system.
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    /// Returns when the player has dismissed it: true for `button`. An empty `otherButton` is left out.
    virtual bool ShowDialog(std::string_view title, std::string_view message, std::string_view button,
                            std::string_view otherButton = "") = 0;

    /// Ends the game after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    Platform* _previous;
    bool _quitting = false;
};

/// The size of the picture in pixels.
class Screen {
public:
    static int Width() { return Platform::Current().ScreenSize().x; }
    static int Height() { return Platform::Current().ScreenSize().y; }
    static Vec2 Size() { return Platform::Current().ScreenSize(); }
    static float Aspect() { return Size().x / Size().y; }
};
