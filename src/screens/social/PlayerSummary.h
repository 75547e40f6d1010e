#pragma once

#include <string>

class JsonRecord;

/// What the lists show of another player. It starts as a row that is still waiting for one.
struct PlayerSummary {
    static constexpr int kNoAvatar = -1;

    /// Reads a server's record. Numbers that cannot be right become 0, and an unknown portrait the empty one.
    static PlayerSummary Read(const JsonRecord& record);

    std::string id, name;
    int trophy = 0, xp = 0, avatar_no = kNoAvatar;
};
