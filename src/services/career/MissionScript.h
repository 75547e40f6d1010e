#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/career/Speech.h"

/// One line of a campaign mission's script; data/missions/README.md describes them.
struct ScriptCommand {
    enum class Kind { Checkpoint, Wait, Dialog, WaitWin };

    Kind kind = Kind::WaitWin;
    int checkpoint = 0;
    float seconds = 0;
    VOICE voice = VOICE::None;
    std::string key = {};
};

/// A script's commands, as far as they could be read.
struct MissionScript {
    /// Blank lines and unknown commands are skipped.
    static MissionScript Parse(std::string_view text);

    std::vector<ScriptCommand> commands;
    /// The malformed line at which the script ends early.
    std::optional<std::string> faultyLine;
};
