#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameOptions.h"

namespace CLI {
class App;
}

/// Reads the game's options, and any that a tool adds to them.
class CommandLine {
public:
    static constexpr int kBadUsage = 2;

    /// Takes an option's text, and says whether it fits.
    using Reader = std::function<bool(const std::string&)>;

    CommandLine(const std::string& description, GameOptions& options);
    ~CommandLine();

    /// A name without dashes stands for a positional argument. `form` tells what the value looks like.
    void Add(const std::string& name, const std::string& form, const std::string& help, Reader read);

    /// An exit code when the program should stop here, after the help text or one line about a bad option.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> _parser;
};
