/*
 * Turns a server's record into a row's data: negative trophies and xp become 0, and an avatar that
 * is absent or outside 0 to 14 becomes kNoAvatar.
 */
#include "screens/social/PlayerSummary.h"

#include <algorithm>

#include "engine/net/JsonRecord.h"

namespace {

constexpr int kAvatarCount = 15;

} // namespace

PlayerSummary PlayerSummary::Read(const JsonRecord& record)
{
    const int avatar = record.Int("avatar_no", kNoAvatar);
    return {.id = record.Text("_id"),
            .name = record.Text("name"),
            .trophy = std::max(record.Int("trophy"), 0),
            .xp = std::max(record.Int("xp"), 0),
            .avatar_no = avatar >= 0 && avatar < kAvatarCount ? avatar : kNoAvatar};
}
