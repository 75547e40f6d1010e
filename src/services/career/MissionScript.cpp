/*
 * Turns the text of a mission script into a list of commands, one per line. Parse cuts a line into
 * cells, KindOf picks the command by the first cell and ReadCommand checks the others. An unknown
 * word only skips its line, but a known word with bad cells ends the reading, with the earlier
 * commands kept.
 */
#include "services/career/MissionScript.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Text.h"

namespace {

using Kind = ScriptCommand::Kind;

std::optional<Kind> KindOf(std::string_view word)
{
    if (word == "CHECKPOINT")
        return Kind::Checkpoint;
    if (word == "WAIT")
        return Kind::Wait;
    if (word == "DIALOG")
        return Kind::Dialog;
    if (word == "WAIT_WIN")
        return Kind::WaitWin;
    return std::nullopt;
}

/// Nothing when a cell is missing or does not read.
std::optional<ScriptCommand> ReadCommand(Kind kind, const std::vector<std::string>& cells)
{
    // A missing cell reads as empty text, so a short line never reads past the end of the vector.
    const auto cell = [&](std::size_t index) { return index < cells.size() ? std::string_view(cells[index]) : ""; };
    switch (kind) {
    case Kind::Checkpoint:
        if (const auto number = ParseInt(cell(1)))
            return ScriptCommand{.kind = kind, .checkpoint = *number};
        break;
    case Kind::Wait:
        if (const auto seconds = ParseFloat(cell(1)))
            return ScriptCommand{.kind = kind, .seconds = *seconds};
        break;
    case Kind::Dialog:
        // Cell 1 is not read, and cell 2 must name a valid assistant although it is not stored.
        // The size test is needed because a missing key would otherwise pass as an empty one.
        if (const auto voice = ParseEnum<VOICE>(cell(3)); voice && ParseEnum<ASSISTANT>(cell(2)) && cells.size() > 4)
            return ScriptCommand{.kind = kind, .voice = *voice, .key = std::string(Trim(cell(4)))};
        break;
    case Kind::WaitWin:
        return ScriptCommand{.kind = kind};
    }
    return std::nullopt;
}

} // namespace

MissionScript MissionScript::Parse(std::string_view text)
{
    MissionScript script;
    for (const std::string& written : Split(text, '\n')) {
        std::string line(Trim(written));
        // Brackets are dropped wherever they stand: "(WAIT,2.5)" becomes the cells "WAIT" and
        // "2.5", a wait of 2.5 seconds.
        std::erase_if(line, [](char letter) { return letter == '(' || letter == ')'; });
        const std::vector<std::string> cells = Split(line, ',');
        const std::optional<Kind> kind = KindOf(cells[0]);
        if (!kind)
            continue;
        const std::optional<ScriptCommand> command = ReadCommand(*kind, cells);
        if (!command) {
            script.faultyLine = line;
            break;
        }
        script.commands.push_back(*command);
    }
    return script;
}
