#pragma once

#include <filesystem>
#include <functional>

#include "app/Application.h"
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

    void SaveShot(const std::filesystem::path& file);

    const HeadlessPlatform& Device() const { return _platform; }
    bool HasProfile() const { return _hasProfile; }

private:
    HeadlessPlatform _platform;
    Application _game;
    bool _hasProfile = false;
};
