#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the database asks of the program around it. The defaults suit a tool that has no language and no log.
struct DatabaseHost {
    std::function<int()> GameVersion = [] { return 1; };
    std::function<std::string(std::string_view)> Translate = [](std::string_view key) { return std::string(key); };
    std::function<void(std::string_view)> Trace = [](std::string_view) {};
    std::function<void()> EnableDebug = [] {};
    std::function<void()> DemandUpgrade = [] {};
};
