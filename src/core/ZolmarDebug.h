#pragma once

#include <string_view>

enum class DebugMODE { NoDebug, DefaultDebug, ExtendedDebug };

/// Writes a line to the log once the game manager has come up, when the game's debug level is at least the line's.
class ZolmarDebug {
public:
    static void Log(std::string_view message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogWarning(std::string_view message, DebugMODE level = DebugMODE::DefaultDebug);
    static void LogError(std::string_view message, DebugMODE level = DebugMODE::DefaultDebug);
};
