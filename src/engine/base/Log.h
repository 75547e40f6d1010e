#pragma once

#include <functional>
#include <string_view>

/// The platform log: one line for each message, on standard error. Safe from any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    /// Sends the lines elsewhere; an empty sink restores standard error.
    static void Redirect(Sink sink);
};
