/*
 * Funnels the three log calls into Write, which filters a line once and then sends it both to the
 * Android plug-in and to the engine's log.
 */
#include "core/ZolmarDebug.h"

#include "core/Game.h"
#include "core/device/AndroidPlugin.h"
#include "engine/base/Log.h"

namespace {

void Write(Log::Level kind, std::string_view message, DebugMODE level)
{
    // The levels compare in their declared order: under DefaultDebug, an ExtendedDebug line is
    // dropped.
    if (!Game::HasManager() || Game::DebugMode < level)
        return;
    if (kind == Log::Level::Error)
        AndroidPlugin::LogError(message);
    else
        AndroidPlugin::Log(message);
    Log::Write(kind, message);
}

} // namespace

void ZolmarDebug::Log(std::string_view message, DebugMODE level)
{
    Write(::Log::Level::Info, message, level);
}

void ZolmarDebug::LogWarning(std::string_view message, DebugMODE level)
{
    Write(::Log::Level::Warning, message, level);
}

void ZolmarDebug::LogError(std::string_view message, DebugMODE level)
{
    Write(::Log::Level::Error, message, level);
}
