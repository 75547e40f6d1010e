#pragma once

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/ui/Interface.h"

/// The engine at work on a platform: it starts its parts, runs their frames in order and shuts them down.
class Runtime {
public:
    /// Throws when the game's own files are missing.
    static void RequireInstallation();

    /// The player's files live in `dataFolder`. Requires the installation.
    Runtime(Platform& platform, const std::filesystem::path& dataFolder);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// Runs and draws frames until the player quits.
    void Run();

    /// Everything of one frame but the drawing.
    void Step();
    /// Draws the scene as it stands, without presenting it.
    void Draw();

private:
    Platform& _platform;
    Interface _interface;
};
