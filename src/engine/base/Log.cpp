/*
 * Writes each message under one mutex, which also guards the sink, so lines don't mix and a sink
 * isn't replaced while it runs.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex mutex;
Log::Sink redirection;

} // namespace

void Log::Write(Level level, std::string_view message)
{
    const std::lock_guard lock(mutex);
    // The lock is held here, so a sink must not log.
    if (redirection)
        return redirection(level, message);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Log::Redirect(Sink sink)
{
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}
