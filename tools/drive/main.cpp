/*
 * Plays a script against the game and turns the outcome into an exit code: 0 when every line was
 * carried out, kBadUsage for an unsound database or a BadLine, and 1 for other failures. A given
 * database is checked before the Driver is made. RunScript then feeds the lines one by one to
 * Commands and stops at the first that throws.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "battle/Mission.h"
#include "drive/Commands.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"
#include "link/ServerManager.h"
#include "link/battle/OpponentSetup.h"

namespace {

constexpr int kFailed = 1;

// The whole text must be a number that fits into 64 bits: an empty text, a sign or "12x" is
// refused.
bool Seed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    Random::Seed(seed);
    OpponentSetup::Seed(seed);
    return error == std::errc() && stop == end;
}

/// The game would quietly fall back on a stored copy; whoever names a database wants to hear what is wrong with it.
bool IsSoundDatabase(const std::string& text)
{
    try {
        CommonDB::LoadInfo(text);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

int RunScript(std::istream& script, Driver& driver)
{
    Commands commands(driver);
    std::string text;
    // Blank lines and comments are counted too, so the number in a message agrees with an
    // editor's.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            commands.Run(ScriptLine(text));
        } catch (const std::exception& error) {
            Log::Error(Format("line {0}: {1}: {2}", number, Trim(text), error.what()));
            // Only a BadLine blames the script. Any other exception means that the game did not do
            // what the line asked.
            return dynamic_cast<const BadLine*>(&error) ? CommandLine::kBadUsage : kFailed;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    GameOptions options;
    std::ifstream script;
    std::ofstream digests;

    CommandLine commandLine("Plays Lanefront from a script, without a window", options);
    commandLine.Add("--seed", "N", "Seeds every generator", Seed);
    commandLine.Add("--database", "FILE", "Replaces the built-in database",
                    [](const std::string& file) { return (ServerManager::CommonDBInfo = ReadFile(file)).has_value(); });
    commandLine.Add("--digests", "FILE", "Gets a digest of each battle step", [&](const std::string& file) {
        digests.open(file);
        return digests.is_open();
    });
    commandLine.Add("script", "FILE", "Standard input when not given", [&](const std::string& file) {
        script.open(file);
        // On some systems a directory opens like a file and fails only when it is read, so it is
        // ruled out here.
        return script.is_open() && !std::filesystem::is_directory(file);
    });
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv))
        return *exitCode;
    if (ServerManager::CommonDBInfo && !IsSoundDatabase(*ServerManager::CommonDBInfo))
        return CommandLine::kBadUsage;

    // Connected before the Driver exists, so that no battle step is missed. Each line holds the
    // frame count and the digest in 16 hexadecimal digits, and endl flushes it, so the steps
    // before a crash stay in the file.
    if (digests.is_open()) {
        Mission::StepCounted.connect([&] {
            digests << fmt::format("{} {:016x}", Mission::TotFrames, Mission::Rules.StateDigest()) << std::endl;
        });
    }
    // RunScript deals with errors in the lines themselves. This catches what fails around them,
    // such as making the Driver.
    try {
        Driver driver(options);
        return RunScript(script.is_open() ? script : std::cin, driver);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return kFailed;
    }
}
