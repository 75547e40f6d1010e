#pragma once

#include <string>

class JsonRecord;

/// What is shown of a guild besides its chat and its members' rows.
struct GuildSummary {
    /// Reads a server's record. An unknown flag becomes the first.
    static GuildSummary Read(const JsonRecord& record);
    /// As in "12 / 50".
    static std::string MemberCountText(int members);

    std::string FlagSprite() const;

    std::string id, name, description;
    int trophy = 0, members = 0, flag = 0;
};
