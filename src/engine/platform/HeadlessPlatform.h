#pragma once

#include <memory>
#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/GraphicsWindow.h"
#include "engine/platform/Platform.h"

/// A device with no display, for scripts and tests. They post its input themselves and read back what it was asked.
class HeadlessPlatform final : public Platform {
public:
    enum class Clock {
        /// Each frame takes a sixtieth of a second, however fast it computes.
        Virtual,
        Real,
    };

    struct Dialog {
        std::string title, message;
    };

    explicit HeadlessPlatform(glm::ivec2 size = {1386, 780}, Clock clock = Clock::Virtual);
    ~HeadlessPlatform() override;

    double Now() const override;
    void PollEvents() override {}
    /// OpenGL is started by the first frame that is drawn.
    void BeginDrawing() override;
    void Present() override {}
    void WaitForNextFrame() override;
    glm::ivec2 ScreenSize() const override { return _size; }

    double WallClock() const override { return _wallClockAtStart + Now(); }
    std::string Language() const override { return "en"; }
    /// A temporary folder that goes with the platform.
    std::filesystem::path DataFolder() const override { return _folder; }

    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(std::string_view text) override { _clipboard = text; }
    void OpenUrl(std::string_view url) override { _openedUrls.emplace_back(url); }
    bool ShowDialog(std::string_view title, std::string_view message, std::string_view button,
                    std::string_view otherButton) override;

    const std::vector<Dialog>& Dialogs() const { return _dialogs; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    glm::ivec2 _size;
    Clock _clock;
    FramePacer _pacer;
    long _frames = 0;
    double _wallClockAtStart;
    std::filesystem::path _folder;
    std::unique_ptr<GraphicsWindow> _window;
    std::string _clipboard;
    std::vector<Dialog> _dialogs;
    std::vector<std::string> _openedUrls;
};
