/*
 * Plays whole online matches between the game and a scripted peer, both connected to a local
 * development server. A match goes from Search and PeerSearches through the opponent's profile
 * request to MatchStarted, and then through LoadArena and StartAction into the battle. The peer's
 * messages are sent with PeerSends, and Deliver waits until they have arrived. Battle state lives
 * in the static members of Mission and Game, so the tests set frames, health or section directly
 * to reach the case they need.
 */
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "battle/ai/ChatBot.h"
#include "battle/rules/units/CastleController.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "support/DevServer.h"
#include "support/LinkFixture.h"

using testing::ElementsAre;

namespace {

/// The game on one end of the development server and a hand-driven opponent on the other.
/// Game time passes only when the test runs frames, and messages only travel when it asks.
class RealtimeTest : public LinkFixture {
protected:
    void SetUp() override
    {
        // The silence tests are built around these limits: 3.5 s lies between slow and lost, and
        // 4.5 s is past both.
        BattleParams::SlowConnectionTimeout = 2;
        BattleParams::NoConnectionTimeout = 4;
        BattleParams::ReadyTimeout = 3;
        // At 5 the search hands out a bot, as the beginner test shows, so 6 is needed to be paired
        // with the peer.
        ZolmarAnalytics::SetTag(TAGS::win_no, 6);
        player.trophy = 100;
        server->On("client_id/" + kOtherId, R"({"name":"Rival"})");
        screen.Section = SECTION::Home;
        GUIManager::CurrentSection = &screen;

        RealtimeManager& link =
            *Build("{name: Link, RealtimeManager: {url: 'ws://game.example:3000'}}").Get<RealtimeManager>();
        // Moves to the loading section as the real screens would, and records the kind so that
        // LoadArena can check that exactly one match began.
        link.Listen(RealtimeManager::MatchStarted, [this](OperationKind kind, int, const std::string&) {
            screen.Section = SECTION::LoadMission;
            matchesStarted.push_back(kind);
        });
        link.Listen(RealtimeManager::ChatReceived, [this](int id) { chatLines.push_back(id); });
        link.Listen(RealtimeManager::InvitationReceived, [this](const std::string& id) { inviters.push_back(id); });

        // Keeps only the latest message of each event, so a test that waits for a new one has to
        // erase the old entry first.
        for (const char* event : {"isOnline", "requestMatch", "ready", "spawn", "victory"})
            peer.On(event, [this, event](const JsonRecord& message) { peerHeard[event] = message; });
        peer.Connect("ws://game.example:3000");
        RealtimeManager::Connect();
        // Both links have to be open before the peer announces its id, and the announcement has to
        // be delivered before a test searches, or the server would not know the peer.
        ASSERT_TRUE(PollUntil([this] { return RealtimeManager::Connected && peer.IsOpen(); }));
        peer.Emit("online", {{"id", kOtherId}});
        Deliver();
    }

    /// A question and its answer on each link in turn, which everything sent before them precedes.
    void Deliver()
    {
        // The peer's question goes out after the game's, so the first round may end before the
        // game has heard what the peer sent. The second round, asked after that, closes the gap.
        for (int round = 0; round < 2; ++round) {
            // Old answers are cleared first, or the poll below would succeed at once without
            // anything having travelled.
            onlineIds.reset();
            peerHeard.erase("isOnline");
            // Names two ids, the peer's and one that nobody uses; the first test checks that just
            // the peer's comes back.
            RealtimeManager::SendGetOnlineUsers(kOtherId + "-nobody-", [this](const auto& ids) { onlineIds = ids; });
            peer.Emit("isOnline", {});
            // A closed peer can't answer, so its half is skipped, but the game's own link still
            // has to reply.
            ASSERT_TRUE(PollUntil([this] { return onlineIds && (!peer.IsOpen() || peerHeard.contains("isOnline")); }));
        }
    }

    void Search(OperationKind kind)
    {
        // The section has to be the search screen before the search starts, because an answer that
        // arrives elsewhere counts as abandoned.
        screen.Section = SECTION::OnlineSearch;
        RealtimeManager::StartMatchMaking(kind, kOtherId);
        RunFrames(3);
        Deliver();
    }

    // The operation is sent as text: "1" is a quick battle and "100" a battle against a friend.
    void PeerSearches(const std::string& operation)
    {
        peer.Emit(
            "requestMatch",
            {{"game", "p1"}, {"operation", operation}, {"id", kOtherId}, {"timeout", "30"}, {"playerData", kPlayerId}});
        Deliver();
    }

    /// What the game does once the arena of the match that started is loaded.
    void LoadArena()
    {
        ASSERT_EQ(matchesStarted.size(), 1);
        screen.Section = SECTION::MissionStarting;
        Mission::OppKind = matchesStarted.back();
        Mission::ResetBattle();
    }

    // Pairs the players first unless the test has done so already. Deliver brings the pairing to
    // the game, and Drain then settles the request for the opponent's profile, without which
    // MatchStarted is not raised and LoadArena fails.
    void StartCountdown()
    {
        if (matchesStarted.empty()) {
            Search(OperationKind::QuickBattle);
            PeerSearches("1");
            Deliver();
            Drain();
        }
        LoadArena();
        ASSERT_EQ(Game::GameState, GameSTATE::MissionStarting);
    }

    // Can be called from the menu or during the countdown. The state is set directly instead of
    // waiting for the countdown to run out.
    void StartAction()
    {
        if (Game::GameState == GameSTATE::MainMenu)
            StartCountdown();
        Game::GameState = GameSTATE::MissionAction;
        PacketManager::MissionStart();
    }

    void PeerSends(const std::string& event, SocketFields fields)
    {
        // The sender and match go in front, because the later of two fields with the same name
        // wins. A test can thus replace the id with its own, as the checks with a stranger do.
        fields.insert(fields.begin(), {{"id", kOtherId}, {"match", RealtimeManager::MatchInfo::MatchId}});
        peer.Emit(event, fields);
        Deliver();
    }

    /// Runs until the battle ends, doing that much for the links ten times a second.
    void Play(float seconds, const Action& between)
    {
        // Six frames are a tenth of a second at 60 frames a second. The loop stops early once the
        // battle is ending, so later messages can't disturb the end reason.
        for (float played = 0; played < seconds && Game::GameState != GameSTATE::MissionEnding; played += 0.1f) {
            RunFrames(6);
            between();
        }
    }

    /// Steps the battle while the own pings come back and the opponent says nothing.
    void StepUnheard(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            // Alternates one and two frames, so two battle steps take 3 frames, or 0.05 s, which
            // makes 40 steps a second.
            RunFrames(step % 2 + 1);
            Deliver();
            Mission::StepBattle();
        }
    }

    /// Beside the castle.
    static int OpponentUnitCount() { return static_cast<int>(Mission::OpponentMovingUnits.size()) - 1; }

    // A valid drop. The first number in pos is the one that DropPlayerCard takes as its second
    // argument, and the position follows it.
    const SocketFields drop = {{"uid", "8"}, {"start_frame", "60"}, {"pos", "1,10,0,-35"}};
    // Declared before the peer, so it is constructed earlier and destroyed later than the client
    // that connects to it.
    DevServer devServer{platform.DataFolder() / "server"};
    SectionStruct screen;
    SocketIoClient peer;
    std::map<std::string, JsonRecord> peerHeard;
    // Empty until the server has answered, which lets Deliver tell a reply with no ids from no
    // reply.
    std::optional<std::vector<std::string>> onlineIds;
    std::vector<OperationKind> matchesStarted;
    std::vector<int> chatLines;
    std::vector<std::string> inviters;
};

} // namespace

TEST_F(RealtimeTest, TwoPlayersArePairedGetReadyAndExchangeDrops)
{
    EXPECT_THAT(*onlineIds, ElementsAre(kOtherId));
    StartAction();
    const std::string matchId = peerHeard["requestMatch"].Text("matchId");
    EXPECT_TRUE(RealtimeManager::MatchInfo::IamHost);
    EXPECT_EQ(Mission::OpponentId, kOtherId);
    // The match id ends in the seed, so both devices can read the same seed from it.
    EXPECT_THAT(matchId, testing::EndsWith("-" + std::to_string(Mission::MatchSeed)));

    Deliver();
    EXPECT_EQ(peerHeard["ready"].Text("id"), kPlayerId);
    EXPECT_FALSE(Mission::OpponentReady) << "the own message came back";
    PeerSends("ready", {{"ready", "true"}});
    EXPECT_TRUE(Mission::OpponentReady);

    Mission::DropPlayerCard(8, 2, {-300, 0, 63});
    Deliver();
    EXPECT_EQ(peerHeard["spawn"].Text("pos"), "2,-300,0,63");
    // The player's own drop must not come back as an opponent's unit.
    EXPECT_EQ(OpponentUnitCount(), 0);
    PeerSends("spawn", drop);
    EXPECT_EQ(OpponentUnitCount(), 1);
}

TEST_F(RealtimeTest, ADropDuringTheCountdownWaitsForTheAction)
{
    StartCountdown();
    PeerSends("spawn", drop);
    // Frames pass during the countdown without the unit appearing, which shows that the drop is
    // held back and not just late.
    RunFrames(5);
    EXPECT_EQ(OpponentUnitCount(), 0);
    StartAction();
    RunFrames(2);
    EXPECT_EQ(OpponentUnitCount(), 1);
}

TEST_F(RealtimeTest, MessagesFromStrangersOrOutOfRangeAreDropped)
{
    StartAction();
    const CapturedLog log;
    // Each entry spoils one field of an otherwise valid drop, so a refusal can be traced to that
    // field. The list covers the sender, the card id, the start frame and the position, including
    // a number that is not finite and a position that is cut short.
    const SocketFields faults = {{"id", "stranger"},
                                 {"uid", "-1"},
                                 {"uid", "59"},
                                 {"uid", "9999"},
                                 {"uid", "x"},
                                 {"start_frame", "-5"},
                                 {"start_frame", "9999999"},
                                 {"pos", "3,0,0,0"},
                                 {"pos", "-1,0,0,0"},
                                 {"pos", "1,1e9,0,0"},
                                 {"pos", "1,nan,0,0"},
                                 {"pos", "1,2"}};
    for (const auto& fault : faults) {
        SocketFields fields = drop;
        fields.push_back(fault);
        PeerSends("spawn", fields);
        EXPECT_EQ(OpponentUnitCount(), 0) << fault.first << " " << fault.second;
    }
    // One log line for each fault: a refusal is neither silent nor reported twice.
    EXPECT_EQ(log.lines.size(), faults.size());

    PeerSends("ready", {{"id", "stranger"}, {"ready", "true"}});
    EXPECT_FALSE(Mission::OpponentReady);
    // An unknown line, a wrong kind and a stranger are refused in turn; the last message shows
    // that the chat still works afterwards.
    PeerSends("chat", {{"kind", "0"}, {"uid", "99"}});
    PeerSends("chat", {{"kind", "1"}, {"uid", "1"}});
    PeerSends("chat", {{"kind", "0"}, {"uid", "2"}, {"id", "stranger"}});
    PeerSends("chat", {{"kind", "0"}, {"uid", "3"}});
    EXPECT_THAT(chatLines, ElementsAre(3));
}

TEST_F(RealtimeTest, TheLeaderWaitsAndAVictoryIsBelievedOnlyOfAWeakCastle)
{
    StartAction();
    Mission::TotFrames = 100;
    // A lead of 100 - 80 = 20 frames is still tolerated. With 60 the lead is 40, and the device
    // waits for half of it, 20 frames.
    PeerSends("ping", {{"tot_frames", "80"}});
    // Subtracting the smallest int from 100 would overflow, so such a frame number has to be
    // refused before the lead is computed.
    PeerSends("ping", {{"tot_frames", "-2147483648"}});
    EXPECT_EQ(Mission::WaitFrames, 0);
    PeerSends("ping", {{"tot_frames", "60"}});
    EXPECT_EQ(Mission::WaitFrames, 20);

    // Clears the wait left by the ping, so that the step below isn't spent on waiting.
    Mission::WaitFrames = 0;
    Mission::StepBattle();
    CastleController& castle = *Mission::PlayerCastle;
    // At 35 percent health the claimed victory is ignored; at 25 percent it is believed, and the
    // next step ends the battle.
    castle.Health = castle.MaxHealth * 35 / 100;
    PeerSends("victory", {{"victory", "1"}});
    EXPECT_GT(castle.Health, 0);
    castle.Health = castle.MaxHealth / 4;
    PeerSends("victory", {{"victory", "1"}});
    Mission::StepBattle();
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::OpponentWon);
    Deliver();
    // The device also reports its own defeat, so that both ends agree on the result.
    EXPECT_EQ(peerHeard["victory"].Text("victory"), "0");
}

TEST_F(RealtimeTest, ASilentOpponentHoldsTheBattleAndThenLosesIt)
{
    StartAction();
    Play(5, [this] { PeerSends("ping", {{"tot_frames", "0"}}); });
    EXPECT_EQ(Mission::WaitFrames, 0);

    // After 3.5 s of silence the link is past the slow limit of 2 s but not the lost limit of 4 s,
    // so the battle is held. One more second makes 4.5 s and ends it.
    Play(3.5f, [this] { Deliver(); });
    EXPECT_EQ(Mission::WaitFrames, 2);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionAction);
    Play(1, [this] { Deliver(); });
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::OpponentTimeOut);
}

TEST_F(RealtimeTest, ADeviceThatTrailsGetsToTheEndOfTheTimeAfterTheOpponentsLastPing)
{
    StartAction();
    // The device has 28 frames left and the opponent was last heard 9 frames before the end.
    // Thirty steps are enough to finish, provided the silence doesn't hold the device back while
    // it is behind.
    Mission::TotFrames = Mission::MaxFrames - 28;
    PeerSends("ping", {{"tot_frames", std::to_string(Mission::MaxFrames - 9)}});
    StepUnheard(30);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionEnding);
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::TimeUp);
}

TEST_F(RealtimeTest, ADeviceThatTrailsMayCatchUpWithAVictoryButNotPlayOnAlone)
{
    StartAction();
    PeerSends("victory", {{"victory", "1"}});
    StepUnheard(100);
    // The lower bound shows that the device kept running after the victory message, the upper one
    // that it stopped before using all 100 steps.
    EXPECT_THAT(Mission::TotFrames, testing::AllOf(testing::Ge(40), testing::Lt(70)));
}

TEST_F(RealtimeTest, AKilledServerEndsTheBattleAsADrawThatCostsNothing)
{
    StartAction();
    // A second of normal pings first, so that the timeout is measured from a link that worked.
    Play(1, [this] { PeerSends("ping", {{"tot_frames", "0"}}); });
    devServer.Kill();
    // Five seconds exceed the 4 s limit. Deliver can't be used here, as it waits for an answer
    // from the server that was just killed.
    RunSeconds(5);
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::PlayerTimeOut);
    PacketManager::MissionFinished(Mission::EndReason);
    EXPECT_EQ(player.trophy, 100);
}

/// The kind of the last battle, and how long the arena takes to load.
class ReadinessTest : public RealtimeTest, public testing::WithParamInterface<std::pair<OperationKind, float>> {};

TEST_P(ReadinessTest, AnOpponentWhoIsNeverReadyTimesOutCountedFromTheMatchStart)
{
    const auto [lastBattle, loading] = GetParam();
    // Left over from the battle before. The readiness limit has to apply to the new match,
    // whatever kind this still holds while the arena loads.
    Mission::OppKind = lastBattle;
    Search(OperationKind::QuickBattle);
    PeerSearches("1");
    Deliver();
    Drain();
    RunSeconds(loading);
    LoadArena();
    // Brings the time since the match start to 2.5 s, under the limit of 3 s, and the next second
    // makes it 3.5 s. Were the count to start after a 2 s load, only 1.5 s would have passed by
    // then and the battle would go on.
    RunSeconds(2.5f - loading);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionStarting);
    RunSeconds(1);
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::OpponentTimeOut);
}

INSTANTIATE_TEST_SUITE_P(LastBattles, ReadinessTest,
                         testing::Values(std::pair(OperationKind::QuickBattle, 0.0f),
                                         std::pair(OperationKind::MainCampaign, 2.0f)));

TEST_F(RealtimeTest, AnOpponentThatPingsButNeverMovesLosesAsIfSilent)
{
    StartAction();
    Mission::TotFrames = 1000;
    int theirFrames = 0;
    // The opponent trails, so this device waits, but each of its pings shows it moving.
    Play(5, [&] { PeerSends("ping", {{"tot_frames", std::to_string(theirFrames += 4)}}); });
    EXPECT_GT(Mission::WaitFrames, 2);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionAction);

    // The frame number now stays the same, so the pings no longer count as progress and the 4 s
    // limit runs: 3.5 s is not enough, 4.5 s is.
    Play(3.5f, [&] { PeerSends("ping", {{"tot_frames", std::to_string(theirFrames)}}); });
    EXPECT_EQ(Game::GameState, GameSTATE::MissionAction);
    Play(1, [&] { PeerSends("ping", {{"tot_frames", std::to_string(theirFrames)}}); });
    EXPECT_EQ(Mission::EndReason, Mission_ENDREASON::OpponentTimeOut);
}

TEST_F(RealtimeTest, TheOpponentsProfileForAMatchThatIsGoneChangesNothing)
{
    server->holding = true;
    // Remembers how many requests had been seen by the last call, and reports whether a new one
    // appears within a second.
    auto askedAgain = [this, asked = std::size_t{0}]() mutable {
        const bool hasAsked = RunUntil([&] { return server->exchanges.size() > asked; }, 1);
        asked = server->exchanges.size();
        return hasAsked;
    };
    // Starts a match, whose request for the opponent's profile the server holds.
    const auto startMatch = [&] {
        Search(OperationKind::QuickBattle);
        PeerSearches("1");
        return askedAgain();
    };
    // Answers the newest request. A stale one is still the newest after a second pairing, because
    // the queue sends the next request only once its head is settled.
    const auto answer = [this](const std::string& body) {
        server->exchanges.back().answer({200, body});
        RunFrames(2);
    };
    // The xp of 777 marks this profile, so it can be recognised if it ever reaches Game::Opponent.
    const std::string leftProfile = R"({"name":"Left","xp":777})";

    ASSERT_TRUE(startMatch());
    screen.Section = SECTION::Home;
    answer(leftProfile);
    EXPECT_EQ(screen.Section, SECTION::Home);
    EXPECT_TRUE(matchesStarted.empty());
    EXPECT_NE(Game::Opponent.xp, 777);

    // The player left, and searched again before the reply came: it comes before the new pairing or after it.
    for (const bool beforePairing : {true, false}) {
        // A failed reply is tried too: it belongs to the match that was left and must not cancel
        // the new search.
        for (const std::string& stale : {leftProfile, std::string("none")}) {
            const std::string round = stale + (beforePairing ? " before" : " after");
            ASSERT_TRUE(startMatch());
            screen.Section = SECTION::Home;
            Search(OperationKind::QuickBattle);
            if (beforePairing)
                answer(stale);
            PeerSearches("1");
            if (!beforePairing)
                answer(stale);
            EXPECT_EQ(screen.Section, SECTION::OnlineSearch) << round;
            EXPECT_TRUE(matchesStarted.empty()) << round;

            // The request for the new match goes out after the stale one is settled, and its
            // answer alone may start the battle.
            ASSERT_TRUE(askedAgain());
            answer(R"({"name":"Rival"})");
            EXPECT_THAT(matchesStarted, ElementsAre(OperationKind::QuickBattle)) << round;
            EXPECT_NE(Game::Opponent.xp, 777) << round;
            // The list has to be empty again, as the next round expects no match before its own
            // reply.
            matchesStarted.clear();
        }
    }
}

TEST_F(RealtimeTest, ABeginnerGetsABotWhoseSilenceIsHarmlessAndWhoseLinesComeBack)
{
    ZolmarAnalytics::SetTag(TAGS::win_no, 5);
    Search(OperationKind::QuickBattle);
    // Waits until the search has queued a request, since draining an idle queue would return
    // before the bot is set up.
    ASSERT_TRUE(PollUntil([] { return !PacketManager::IsIdle(); }));
    Drain();
    EXPECT_TRUE(Mission::OpponentIsAI());

    StartAction();
    ChatBot::LineToSend.emit(4);
    // Five seconds of silence would lose the battle for a person, whose limit is 4 s, but a bot
    // sends no pings and must not be timed out.
    Play(5, [this] { Deliver(); });
    EXPECT_EQ(Game::GameState, GameSTATE::MissionAction);
    EXPECT_EQ(Mission::WaitFrames, 0);
    EXPECT_THAT(chatLines, ElementsAre(4));
}

TEST_F(RealtimeTest, AFriendsInvitationShowsOnlyInTheMenusAndPairsWithTheFriendAsHost)
{
    screen.Section = SECTION::MissionAction;
    PeerSearches("100");
    EXPECT_TRUE(inviters.empty());
    screen.Section = SECTION::Home;
    PeerSearches("100");
    EXPECT_THAT(inviters, ElementsAre(kOtherId));

    // Set to the wrong value on purpose, so that the check below proves that the pairing itself
    // clears it.
    Mission::IamHost = true;
    Search(OperationKind::PlayVsFriend);
    EXPECT_EQ(Mission::OpponentId, kOtherId);
    EXPECT_FALSE(Mission::IamHost);

    // The scene number is out of range, so the message is dropped and no profile is requested; the
    // same message with scene 0 starts the match.
    PeerSends("startMatch", {{"operation", "100"}, {"sceneNo", "77"}});
    EXPECT_TRUE(PacketManager::IsIdle());
    PeerSends("startMatch", {{"operation", "100"}, {"sceneNo", "0"}});
    Drain();
    EXPECT_THAT(matchesStarted, ElementsAre(OperationKind::PlayVsFriend));
}

TEST_F(RealtimeTest, TheAnswerToAnAbandonedSearchLeavesAnotherBattleAlone)
{
    Search(OperationKind::QuickBattle);
    screen.Section = SECTION::MissionAction;
    Mission::OppKind = OperationKind::MainCampaign;
    Mission::ResetBattle();
    PeerSearches("1");
    // Shows that the server did pair the two. Without this the last check could pass just because
    // no answer had come.
    EXPECT_TRUE(peerHeard.contains("requestMatch"));
    EXPECT_EQ(Mission::OpponentId, "bot-0");
}
