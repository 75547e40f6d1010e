/*
 * Turns command-line text into GameOptions with the help of CLI11. Each option has a Reader that
 * writes into the caller's options and returns false for a value that does not fit; Add turns that
 * into a validation error, and Parse turns the error into an exit code. The readers keep a
 * reference to the options, which must therefore still exist when Parse is called.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

bool ReadSize(const std::string& text, glm::ivec2& size)
{
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2)
        return false;
    // A side that is no number becomes 0, which the range check refuses. 1386x780 passes, while
    // 1386x100 would be clamped to 1386x120, so the two differ and it fails.
    size = {ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    return size == glm::clamp(size, kShortestSide, kLongestSide);
}

} // namespace

CommandLine::CommandLine(const std::string& description, GameOptions& options)
    : _parser(std::make_unique<CLI::App>(description))
{
    Add("--data-dir", "DIR", "Where the player's files are kept", [&](const std::string& text) {
        std::error_code error;
        // This returns false for a folder that already exists, so the check below decides instead.
        std::filesystem::create_directories(options.dataFolder = text, error);
        return std::filesystem::is_directory(text, error);
    });
    Add("--server", "HOST:PORT", "Where every connection really goes",
        [&](const std::string& text) { return (options.server = Endpoint::Parse(text)).has_value(); });
    Add("--store", "GooglePlay|CafeBazaar", "The store this run is for",
        [&](const std::string& text) { return (options.store = ParseEnum<EnumStores>(text)).has_value(); });
    Add("--lang", "xx", "The language that the device reports",
        [&](const std::string& text) { return (options.language = text).size() >= 2; });
    Add("--size", "WxH", "The size of the picture in pixels",
        [&](const std::string& text) { return ReadSize(text, options.size); });
    Add("--debug", "0..2", "How much is logged", [&](const std::string& text) {
        options.debugMode = static_cast<DebugMODE>(ParseInt(text).value_or(-1));
        return !EnumName(*options.debugMode).empty();
    });
}

// Defined here because the unique_ptr needs the complete CLI::App to destroy it, and the header
// only declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& help, Reader read)
{
    const auto readOrRefuse = [name, form, read = std::move(read)](const std::string& text) {
        if (!read(text))
            throw CLI::ValidationError(name, "'" + text + "' will not do as " + form);
    };
    // When an option is repeated, its last value counts.
    _parser->add_option_function<std::string>(name, readOrRefuse, help)->type_name(form)->take_last();
}

std::optional<int> CommandLine::Parse(int argc, char** argv)
{
    // Success derives from ParseError, so it has to be caught first, or a request for help would
    // end as bad usage.
    try {
        _parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return _parser->exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error(error.what());
        return kBadUsage;
    }
}
