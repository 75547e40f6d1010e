/*
 * Checks how Mission turns a kind of battle, its database row and the players' decks into a
 * running battle. The tests fill in Mission's static fields first and call Begin last, since that
 * is when decks, castles, scores and the host's side are worked out from them. The final test goes
 * on to step a battle against a person and records the signals in the order they are sent.
 */
#include <vector>

#include <gmock/gmock.h>

#include "battle/MissionFixture.h"

using testing::ElementsAre;
using enum OperationKind;
using enum Mission_ENDREASON;

namespace {

class MissionTest : public MissionFixture {
protected:
    // The signals are static and outlive the test, while the slots may refer to its local
    // variables, so none may stay connected.
    ~MissionTest() override
    {
        for (sigc::connection& connection : _connections)
            connection.disconnect();
    }

    template <class... Arguments, class Callback>
    void On(Signal<Arguments...>& signal, Callback callback)
    {
        _connections.push_back(signal.connect(callback));
    }

    static std::vector<int> IdsOf(const Table<ClientDeckCard>& deck)
    {
        std::vector<int> ids;
        for (const ClientDeckCard& card : deck)
            ids.push_back(card.CardID);
        return ids;
    }

private:
    std::vector<sigc::connection> _connections;
};

} // namespace

TEST_F(MissionTest, ACampaignMissionTakesItsDecksFromItsRow)
{
    MissionData& mission = CommonDB::MainCampaign[1];
    // The word "default" stands for the player's own deck and levels, which is why the player's
    // castle gets level 7 from the client and the opponent's gets 5 from the row.
    mission.PlayerDeck = mission.PlayerUnitUpgrades = "default";
    mission.OppDeck = "4-9";
    mission.OppUnitUpgrades = "2-3";
    mission.OppCastleLevel = 5;
    Game::Client.units_data[CommonDB::CastleCardUID].Level = 7;
    Mission::MissionNo = 1;
    Begin(MainCampaign);

    EXPECT_EQ(IdsOf(Mission::PlayerDeckCards), IdsOf(Game::Client.deck_data));
    EXPECT_THAT(IdsOf(Game::Opponent.deck_data), ElementsAre(4, 9));
    EXPECT_EQ(Mission::PlayerCastle->Level, 7);
    EXPECT_EQ(Mission::OppCastle->Level, 5);
    // Decks and upgrades match by position: card 9 is second in "4-9" and takes the second level
    // of "2-3".
    EXPECT_EQ(Mission::Rules.DropOpponentCard(9, 0, {})->Level, 3);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionStarting);
    EXPECT_TRUE(Mission::IamHost && Mission::OpponentIsAI());
}

TEST_F(MissionTest, EachKindOfBattleBringsItsOwnRules)
{
    Begin(Tutorial);
    EXPECT_EQ(Mission::MissionScore, BattleParams::MaxScore);

    Mission::MissionNo = 2;
    Mission::DailyChallengeDeck = "1-2-3";
    Begin(DailyChallenge);
    EXPECT_THAT(IdsOf(Game::Opponent.deck_data), ElementsAre(1, 2, 3));
    EXPECT_EQ(Game::Opponent.trophy, 200);
    EXPECT_EQ(Mission::MissionScore, BattleParams::InitScore);

    WeeklyTournamentData& tournament = CommonDB::WeeklyTournaments[1];
    tournament.InitScore = 11;
    tournament.MissionAddScore = 12;
    tournament.BonusFrames = 13;
    tournament.MultiplayerTime = 14;
    tournament.AllBonus = true;
    Mission::TournamentId = 1;
    Game::ForceHost = ForcedHostMODE::ForceGuest;
    Begin(WeeklyTournament, "bot-7");
    // The row gives its time in seconds and the battle counts frames, 40 to a second, so 14
    // becomes 560.
    EXPECT_THAT((std::array{Mission::MissionScore, Mission::MissionAddScore, Mission::BonusFrames, Mission::MaxFrames}),
                ElementsAre(11, 12, 13, 560));
    EXPECT_EQ(Mission::Rules.Crates().All().size(), 2 * Mission::Field().Left.BonusPoses.size());
    // A guest plays from the right, so the forced role puts the player's castle at a positive x.
    EXPECT_GT(Mission::PlayerCastle->Position().x, 0);

    // The score of 11 from the tournament before must not linger when the new id has no row.
    Mission::TournamentId = 99;
    Begin(WeeklyTournament, "bot-7");
    EXPECT_EQ(Mission::MissionScore, BattleParams::InitScore)
        << "a tournament the database lacks has no rules of its own";
}

TEST_F(MissionTest, AMalformedDeckTextFallsBackToThePlayersOwn)
{
    Table<ClientDeckCard> deck;
    Table<ClientUnit> units;
    // A faulty text is refused as a whole: the valid card 1 in "1-x" does not survive on its own.
    for (const char* text : {"1-x", "1-500", ""}) {
        const CapturedLog log;
        Mission::DeckFromData(text, "default", 9, deck, units);
        EXPECT_EQ(IdsOf(deck), IdsOf(Game::Client.deck_data));
        EXPECT_TRUE(log.Contains("Malformed mission deck"));
    }
    const CapturedLog log;
    // The deck is sound, but two levels cannot serve three cards, so the levels alone fall back to
    // the player's own.
    Mission::DeckFromData("0-1-2", "9-9", 9, deck, units);
    EXPECT_EQ(units[0].Level, Game::Client.units_data[0].Level);
}

TEST_F(MissionTest, AForcedCardCountsInDebugModeOnly)
{
    ActionDeck deck;
    Mission::DealDeck(deck, 40, Game::Client.deck_data);
    EXPECT_THAT(deck.deckCards, testing::Each(testing::Ne(40)));
    Game::DebugMode = DebugMODE::DefaultDebug;
    // In debug mode the forced card fills the whole deck rather than being added to it.
    Mission::DealDeck(deck, 40, Game::Client.deck_data);
    EXPECT_THAT(deck.deckCards, testing::Each(40));
}

TEST_F(MissionTest, ABattleWithAPersonWaitsForThemAndTellsThemOfDropsAndItsEnd)
{
    std::vector<std::string> events;
    On(Mission::ReadyToSend, [&] { events.push_back("ready"); });
    On(Mission::BothSidesReady, [&] { events.push_back("start"); });
    On(Mission::SpawnToSend, [&](int, int start, int, IntVec3) { events.push_back("spawn " + std::to_string(start)); });
    On(Mission::VictoryToSend, [&](int won) { events.push_back("victory " + std::to_string(won)); });
    On(Mission::Finished, [&](Mission_ENDREASON) { events.push_back("finished"); });

    Begin(QuickBattle, "someone");
    // Our side reports ready at once, but the battle does not start until the other side has done
    // so too.
    Mission::StepBattle();
    EXPECT_THAT(events, ElementsAre("ready"));
    Mission::OpponentReady = true;
    Mission::StepBattle();
    // A second step after both are ready must not announce the start again.
    Mission::StepBattle();

    Game::GameState = GameSTATE::MissionAction;
    Mission::DropPlayerCard(0, 1, {});
    EXPECT_EQ(Mission::MissionScore, BattleParams::InitScore - CommonDB::AllUnits[0].CardCost);
    // The player's own castle falls, so the message to the other side carries 0 for a battle not
    // won.
    Mission::PlayerCastle->ApplyDamage(100 * Mission::PlayerCastle->Health);
    Mission::StepBattle();
    // Comes after the end has been settled, so it must neither change the reason nor send another
    // victory or finish.
    Mission::FinishMission(OpponentTimeOut);
    Mission::StepBattle();

    EXPECT_THAT(events, ElementsAre("ready", "start", "spawn 60", "victory 0", "finished"));
    EXPECT_EQ(Mission::EndReason, OpponentWon);
    // Of the five calls to StepBattle, one counted as a frame; waiting for the other side and
    // stepping after the end add none.
    EXPECT_EQ(Mission::TotFrames, 1);
}
