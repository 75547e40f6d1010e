/*
 * Joins a GraphicsWindow, which owns SDL and the OpenGL context, with a FramePacer, which keeps
 * the time and the frame rate, to make a Platform for desktops.
 */
#pragma once

#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/GraphicsWindow.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"

// Declared here so that those who include this header do not take in SDL's.
union SDL_Event;

/// A window on a desktop: the mouse is a finger and Esc is the back key.
class DesktopPlatform final : public Platform {
public:
    DesktopPlatform(const std::string& title, glm::ivec2 size);

    double Now() const override { return _pacer.Now(); }
    void PollEvents() override;
    // Nothing is left to do, since _window makes its context when it is constructed.
    void BeginDrawing() override {}
    void Present() override;
    void WaitForNextFrame() override { _pacer.WaitForNextFrame(); }
    glm::ivec2 ScreenSize() const override { return _size; }

    std::string Language() const override;
    std::filesystem::path DataFolder() const override;
    bool HasSpeakers() const override { return true; }
    void KeepScreenAwake() override;
    void SetTyping(bool typing) override;

    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void OpenUrl(std::string_view url) override;
    bool ShowDialog(std::string_view title, std::string_view message, std::string_view button,
                    std::string_view otherButton) override;

private:
    void Handle(const SDL_Event& event);
    Vec2 MouseToPixels(int x, int y) const;

    std::string _title;
    GraphicsWindow _window;
    // In pixels, as of the last poll. It is initialised from _window, so it must stay declared
    // after it.
    glm::ivec2 _size;
    FramePacer _pacer;
};
