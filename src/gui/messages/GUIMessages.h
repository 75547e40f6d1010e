#pragma once

#include <string_view>

#include "engine/base/Color.h"

enum class STANDARD_MSG { NotEnoughGold, NotEnoughMoney };

/// The short ways of telling the player something. Screens reach them through GUIManager.
class GUIMessages {
public:
    /// Dropped while another toast runs. `duration` is in real seconds.
    static void ShowToast(std::string_view content, float duration = 1);
    /// A toast, and the part of the shop that helps.
    static void ShowStandardMessage(STANDARD_MSG msg);
    /// Whether the player can pay. One who cannot gets the standard message.
    [[nodiscard]] static bool RequireGold(int price);

    // The colour of a price, by whether the player can pay it.
    static Color GoldColor(int gold);
    static Color MoneyColor(int money);
};
