#pragma once

#include <optional>

#include "battle/rules/math/IntVec3.h"

class JsonRecord;

/// A card that the opponent dropped.
struct SpawnMessage {
    /// Nothing unless the card, the lane, the step and the point are all possible in a battle that ends at `lastFrame`.
    static std::optional<SpawnMessage> Read(const JsonRecord& message, int lastFrame);

    int cardId = 0;
    int startFrame = 0;
    int lane = 0;
    IntVec3 point;
};
