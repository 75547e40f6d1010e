#pragma once

#include "core/database/Table.h"
#include "engine/base/Color.h"

/// The colours that code gives to the interface. Game::LoadSettings fills them.
struct GameColors {
    static inline Color PlayerFlag, OpponentFlag;
    static inline Color BottomButtonDefault, BottomButtonToggled;
    static inline Color TopTabDefault, TopTabToggled;
    static inline Color ButtonDefault, ButtonToggled;
    static inline Color Online, OffLine;
    static inline Color EnoughGold, NotEnoughGold;
    static inline Table<Color> rarityColor; ///< indexed by Rarity
};
