#pragma once

#include <filesystem>
#include <functional>

#include "app/Application.h"
#include "drive/FrameMeter.h"
#include "engine/platform/HeadlessPlatform.h"

/// The whole game without a window, advanced frame by frame.
class Driver {
public:
    static constexpr float kUsualPatience = 60;

    explicit Driver(const GameOptions& options);

    /// Throws LineFailed once the game has quit.
    void Step();
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& done, float seconds = kUsualPatience);
    /// Waits until the player's profile has been read from the device.
    void WaitForProfile();
    /// Waits until the splash screen has given way.
    void WaitForStart();

    /// Frames are otherwise drawn only for a shot.
    void SetDrawing(bool everyFrame) { _drawsEveryFrame = everyFrame; }
    FrameMeter& Meter() { return _meter; }
    void SaveShot(const std::filesystem::path& file);

    const HeadlessPlatform& Device() const { return _platform; }
    bool HasProfile() const { return _hasProfile; }

private:
    FrameMeter _meter;
    HeadlessPlatform _platform;
    Application _game;
    bool _hasProfile = false;
    bool _drawsEveryFrame = false;
};
