/*
 * Checks how an opponent's profile is chosen, disguised or made up before a battle. Meet asks
 * PacketManager to fill Game::Opponent and returns the description passed to the callback, which
 * tells the tests which path was taken. The people met are remembered from one call to the next,
 * so the order of the Meet calls within a test matters.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/database/CommonDB.h"
#include "link/PacketManager.h"
#include "link/battle/OpponentSetup.h"
#include "support/LinkFixture.h"

namespace {

class OpponentTest : public LinkFixture {
protected:
    OpponentTest() { server->On("client_id/", R"({"name":"Rival","trophy":300})"); }

    // Drain has to come before the return, because the callback may run only once the server's
    // reply is handled. An empty result means that no description was given.
    std::string Meet(const std::string& id, OperationKind kind = OperationKind::QuickBattle)
    {
        std::string description;
        PacketManager::FillOpponentData(id, kind, [&description](const std::string& text) { description = text; });
        Drain();
        return description;
    }

    const GameClient& opponent = Game::Opponent;
};

} // namespace

TEST_F(OpponentTest, APersonMetAgainIsDisguisedUnlessAFriendOrLongAgo)
{
    EXPECT_EQ(Meet(kOtherId), "Real Person\n" + kOtherId);
    EXPECT_EQ(Meet(kOtherId), "Anonymous Person");
    EXPECT_NE(opponent.name, "Rival");
    Meet(kOtherId, OperationKind::PlayVsFriend);
    EXPECT_EQ(opponent.name, "Rival");

    // Ten other ids push the first person out of the ring of recent opponents, so the next meeting
    // shows the real profile again.
    for (int i = 0; i < 10; ++i)
        Meet(std::to_string(i));
    EXPECT_EQ(Meet(kOtherId), "Real Person\n" + kOtherId);

    EXPECT_EQ(Meet("bot-1"), "Anonymous Bot : None") << "a failed search, with the ring full";
}

TEST_F(OpponentTest, APersonWhoseCardLevelsAreUnknownIsNotFought)
{
    // Without readable card levels there is no fair opponent to build, so the description stays
    // empty.
    for (const char* reply : {"none", "locked", "<html>", R"({"units_data":"Px;"})"}) {
        server->On("client_id/", reply);
        EXPECT_EQ(Meet(kOtherId), "") << reply;
    }
}

TEST_F(OpponentTest, ABotBorrowsAStrangersProfileOnce)
{
    player.trophy = 250;
    server->On("find_opp/250/0.3?p=7&operation=1", kOtherId);
    EXPECT_THAT(Meet("bot-1"), testing::StartsWith("Real Bot "));
    EXPECT_EQ(opponent.name, "Rival");
    // The search finds the same stranger again, who now counts as recent, so the bot stays
    // anonymous.
    EXPECT_EQ(Meet("bot-1"), "Anonymous Bot: RecentPlayer");
    server->On("find_opp/", kPlayerId);
    EXPECT_EQ(Meet("bot-1"), "Anonymous Bot: Was me!");
}

TEST_F(OpponentTest, AnAnonymousOpponentHasNearbyTrophiesAdjustedLevelsAndAPlayableDeck)
{
    player.trophy = 100;
    // Equal clamp limits fix the factor at 1.2, so the expected levels are exact.
    CommonDB::Diffs[Diff::OnlineLvlDiff] = {.ClampMin = 1.2f, .ClampMax = 1.2f, .A = 1.2f};
    // Trophies of 70 to 129 lie above the first row's 10 and use the row for 1000. Common: 3 * 1.2
    // = 3.6 gives level 4. Rare: 0 is raised to 1. Epic: 50 * 1.2 = 60 is cut to MaxCardLevel.
    CommonDB::AIDiffLevels = {{10, 1, 1, 1, 1, 1, 1}, {1000, 3, 3, 0, 0, 50, 50}, {2000, 9, 9, 9, 9, 9, 9}};

    for (int round = 0; round < 30; ++round) {
        OpponentSetup::CreateAnonymousOpponent(OperationKind::QuickBattle);
        EXPECT_THAT(opponent.trophy, testing::AllOf(testing::Ge(70), testing::Le(129)));
        std::set<int> cards;
        for (const ClientDeckCard& card : opponent.deck_data) {
            const UnitData& unit = CommonDB::AllUnits[card.CardID];
            cards.insert(unit.UID);
            EXPECT_TRUE(unit.CanBePlayedInAction);
            EXPECT_LE(unit.UnlockArena, CommonDB::TrophyToArena(opponent.trophy));
            const int level = unit.Rarity == Rarity::Common ? 4
                              : unit.Rarity == Rarity::Rare ? 1
                                                            : Consts::MaxCardLevel;
            EXPECT_EQ(opponent.units_data[unit.UID].Level, level);
        }
        EXPECT_EQ(cards.size(), 8u);
    }
}
