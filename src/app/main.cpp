/*
 * Reads the options, sets up the desktop platform and runs the game on it, returning 0 at a normal
 * end and 1 after an exception.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopPlatform.h"

int main(int argc, char** argv)
{
    GameOptions options;
    if (const std::optional<int> exitCode = CommandLine("Lanefront", options).Parse(argc, argv))
        return *exitCode;

    try {
        // Before a window opens only to close again.
        Runtime::RequireInstallation();
        DesktopPlatform platform("Lanefront", options.size);
        // The temporary Application lives until Run has returned, and is destroyed before the
        // platform it uses.
        Application(platform, options).Engine().Run();
        return 0;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
