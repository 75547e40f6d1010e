/*
 * Reduces a guild's server record to the values that the search rows and the guild's panel show,
 * bringing odd numbers into range on the way.
 */
#include "screens/social/guilds/GuildSummary.h"

#include <algorithm>
#include <vector>

#include "engine/base/Format.h"
#include "engine/net/JsonRecord.h"

namespace {

// Valid flags run from 0 to 11; Read turns 12 or -1 into 0.
constexpr int kFlagCount = 12;

} // namespace

GuildSummary GuildSummary::Read(const JsonRecord& record)
{
    // Empty ids in the list are not counted as members: "a", "", "b" makes 2. A negative trophy
    // count is raised to 0.
    const std::vector<std::string> members = record.List("members");
    const int flag = record.Int("flag");
    return {.id = record.Text("_id"),
            .name = record.Text("name"),
            .description = record.Text("description"),
            .trophy = std::max(record.Int("trophy"), 0),
            .members = static_cast<int>(std::ranges::count_if(members, [](const auto& id) { return !id.empty(); })),
            .flag = flag >= 0 && flag < kFlagCount ? flag : 0};
}

std::string GuildSummary::MemberCountText(int members)
{
    return Format("{0} / 50", members);
}

std::string GuildSummary::FlagSprite() const
{
    return Format("guild flag ({0})", flag);
}
