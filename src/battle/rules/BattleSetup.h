#pragma once

#include <array>
#include <cstdint>

#include "core/database/CommonDB.h"

/// A side's level for each card id.
using LevelsByCard = std::array<int, CommonDB::kMaxCards>;

/// Everything that differs from one battle to the next. The defaults are those of the loaded database.
struct BattleSetup {
    bool IamHost = true; ///< the host's player has the left side
    /// Another device runs this battle too and hears of drops late, so nothing meets a dropped card before it starts.
    bool BetweenPeople = false;
    LevelsByCard PlayerLevels{}, OpponentLevels{};
    std::uint64_t Seed = 0; ///< of the crates' positions

    int InitScore = BattleParams::InitScore;
    int AddScore = BattleParams::AddScore;
    int BonusFrames = BattleParams::BonusFrames;
    int MaxFrames = BattleParams::MultiplayerTime * CommonDB::FramePerSec;
    bool AllBonus = false; ///< a crate waits over every bonus position from the start
};
