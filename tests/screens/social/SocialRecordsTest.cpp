/*
 * Checks the text and JSON records behind guild chat, guild summaries, leaderboards and friend
 * codes. Chat and aid lines are refused as a whole when a field is missing or unusable, while
 * single numbers out of range in a JSON record are replaced and the record is kept. Friend slots
 * live in Preferences, so the last test depends on the order of its steps.
 */
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/database/CommonDB.h"
#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/net/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "screens/social/friends/FriendSlots.h"
#include "screens/social/guilds/GuildLines.h"
#include "screens/social/guilds/GuildSummary.h"
#include "screens/social/leaderboard/LeaderBoardAnswer.h"
#include "support/CoreFixture.h"

namespace {

class SocialRecordsTest : public CoreFixture {};

// Repeats one character to make a 24-character ID, so different characters stand for different
// players.
std::string CodeOf(char digit)
{
    return GameClient::IdToInv(std::string(24, digit));
}

TEST_F(SocialRecordsTest, GuildLinesTravelInTheServersForm)
{
    // Colons separate the fields, so one inside the message is dropped.
    EXPECT_EQ((ChatLine{"id", "Ann", "a:b"}).Serialize(), "id:Ann:ab");
    EXPECT_EQ((AidLine{.senderId = "id", .senderName = "Ann", .cardId = 8}).Serialize(), "id:Ann:Card:8:0:0");

    const AidLine request = AidLine::Parse("id:Ann:Card:8:5:2").value();
    EXPECT_EQ(request.cardId, 8);
    EXPECT_EQ(request.received, "2");

    // Cards that are never played in battle are asked for as they stand; one past the last unit is the last.
    const int last = CommonDB::AllUnits.Count() - 1;
    for (const auto& [card, shown] : {std::pair(CommonDB::CastleCardUID - 1, CommonDB::CastleCardUID - 1),
                                      {CommonDB::CastleCardUID, CommonDB::CastleCardUID},
                                      {last + 1, last},
                                      {999, last}}) {
        const std::optional<AidLine> line = AidLine::Parse(Format("id:Ann:Card:{0}:0:0", card));
        // Stops here on failure, since the next line dereferences the result.
        ASSERT_TRUE(line) << card;
        EXPECT_EQ(line->cardId, shown) << card;
    }
}

TEST_F(SocialRecordsTest, GuildLinesThatCannotBeShownAreRefused)
{
    // In turn: nothing at all, no message field, an empty name and an empty message.
    for (const char* line : {"", "id:Ann", "id::hello", "id:Ann:"})
        EXPECT_FALSE(ChatLine::Parse(line)) << line;

    for (const char* line : {"id:Ann:Card:8:0", ":Ann:Card:8:0:0", "id:Ann:Card:-1:0:0", "id:Ann:Card:tank:0:0"})
        EXPECT_FALSE(AidLine::Parse(line)) << line;
}

TEST_F(SocialRecordsTest, RecordsFromTheServerAreRangeChecked)
{
    // Flag 99 is out of range and falls back to 0. The blank member is not counted, so three
    // entries make two.
    const GuildSummary guild = GuildSummary::Read(JsonRecord::Parse(R"({"flag": 99, "members": ["a", "", "b"]})"));
    EXPECT_EQ(guild.FlagSprite(), "guild flag (0)");
    EXPECT_EQ(guild.members, 2);

    // The first element carries the player's own rank and the rest are players. A number may
    // arrive as text, and a negative xp becomes 0.
    const auto board = LeaderBoardAnswer::Parse(R"([{"myRank": 7}, {"trophy": "12", "xp": -5, "avatar_no": 400}])");
    EXPECT_EQ(board.myRank, 7);
    ASSERT_EQ(board.players.size(), 1u);
    EXPECT_EQ(board.players[0].trophy, 12);
    EXPECT_EQ(board.players[0].xp, 0);
    EXPECT_EQ(board.players[0].avatar_no, PlayerSummary::kNoAvatar);

    // An empty array lacks even the element with the rank.
    for (const char* text : {"[]", "none"})
        EXPECT_ANY_THROW(LeaderBoardAnswer::Parse(text)) << text;
}

TEST_F(SocialRecordsTest, FriendCodesAreCheckedAndTakeTheFirstFreeSlot)
{
    using enum FriendSlots::Refusal;
    GameClient::SetMainId(std::string(24, 'a'));
    // Five friends fill every slot, which the Full answer below relies on.
    for (const char digit : std::string("12345")) {
        ASSERT_FALSE(FriendSlots::Check(CodeOf(digit)));
        FriendSlots::Add(CodeOf(digit));
    }

    EXPECT_EQ(FriendSlots::Check(""), NotACode);
    EXPECT_EQ(FriendSlots::Check("x" + CodeOf('6')), NotACode);
    EXPECT_EQ(FriendSlots::Check(CodeOf('a')), OwnCode);
    // A known friend is reported as such even when the list is full, so that check comes before
    // the one for space.
    EXPECT_EQ(FriendSlots::Check(CodeOf('5')), AlreadyAFriend);
    EXPECT_EQ(FriendSlots::Check(CodeOf('6')), Full);

    FriendSlots::Remove(3);
    // A stored code that cannot be read counts as a free slot. Slots 1 and 3 are now open, and the
    // lower one is taken first.
    Preferences::SetString("friend_inv_1", "damaged");
    EXPECT_EQ(FriendSlots::Add(CodeOf('6')), 1);
    EXPECT_EQ(FriendSlots::Add(CodeOf('7')), 3);
    EXPECT_EQ(FriendSlots::IdIn(3), std::string(24, '7'));
}

} // namespace
