/*
 * Checks the queue through which PacketManager talks to the game servers: how addresses are built,
 * what counts as success, and how slow or unreadable replies are handled. Requests go out one at a
 * time, and the next waits until the head is settled. Ask records each result in order, so the
 * tests can compare the whole history. Drain finishes what is queued, while the timing test holds
 * the replies and gives them by hand.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "link/PacketManager.h"
#include "support/LinkFixture.h"

using testing::ElementsAre;

namespace {

class RequestQueueTest : public LinkFixture {
protected:
    void Ask(std::string path)
    {
        PacketManager::AddPacket({.Url = std::move(path), .Callback = [this](const Reply& reply) {
                                      replies.push_back(reply.value_or("failed"));
                                  }});
    }

    std::vector<std::string> replies;
};

} // namespace

TEST_F(RequestQueueTest, BuildsTheUrlOfEachServer)
{
    PacketManager::AddPacket({.Kind = "PUT", .Url = "a/b", .ExtraInfo = "x=1"});
    Drain();
    ServerManager::UseHttps = true;
    // The slashes, question mark, equals sign, space and hash in the name are escaped, so that it
    // stays a single part of the path and can't add a query of its own.
    PacketManager::GuildRandLoad("a/../b?p=1 #", 20, [](auto) {});
    Drain();

    const std::vector<HttpRequest> sent = server->Requests();
    EXPECT_EQ(sent.at(0).url, "http://game.example:80/api/p1/a/b?p=7&x=1");
    EXPECT_EQ(sent.at(0).body, "");
    EXPECT_EQ(sent.at(1).url, "https://game.example:81/api/Guilds/guild/rand/p1/a%2F..%2Fb%3Fp%3D1%20%23/20?p=3100");
}

TEST_F(RequestQueueTest, OnlyStatus200SucceedsAndAThrowingCallbackStopsNothing)
{
    // A 204 counts as a failure although it is a success in HTTP, because a caller expects a body.
    server->On("empty", "", 204);
    server->On("broken", "oops", 500);
    server->On("fine", "yes");
    Ask("empty");
    Ask("broken");
    // The exception must end with this request. It adds nothing to the replies, so the four
    // entries come from the other requests, the last of which still gets its answer.
    PacketManager::AddPacket({.Url = "fine", .Callback = [](const Reply&) { throw std::runtime_error("bad"); }});
    Ask("down");
    Ask("fine");
    Drain();
    EXPECT_THAT(replies, ElementsAre("failed", "failed", "failed", "yes"));
}

TEST_F(RequestQueueTest, ASlowHeadIsSentAgainInGameTimeAndSettledOnce)
{
    server->holding = true;
    Ask("first");
    Ask("second");
    // With the scale at 0 no game time passes, so 15 real seconds must not cause a second attempt.
    Time::SetScale(0);
    RunSeconds(15);
    ASSERT_EQ(server->Requests().size(), 1u);

    Time::SetScale(1);
    RunSeconds(11);
    ASSERT_EQ(server->Requests("first").size(), 2u);
    EXPECT_TRUE(server->Requests("second").empty());

    // The reply to the first attempt settles the request although a second one is under way. The
    // late reply to that second attempt must then neither call back again nor settle the next
    // request in its place.
    server->exchanges[0].answer({200, "one"});
    RunFrames(2);
    server->exchanges[1].answer({200, "late"});
    RunFrames(2);
    EXPECT_THAT(replies, ElementsAre("one"));
    ASSERT_EQ(server->Requests("second").size(), 1u);

    server->exchanges[2].answer({200, "two"});
    RunFrames(1);
    EXPECT_THAT(replies, ElementsAre("one", "two"));
}

TEST_F(RequestQueueTest, RubbishInAnswerToAnyRequestCostsThePlayerNothing)
{
    StartLogging(DebugMODE::ExtendedDebug);
    const CapturedLog log;
    // Brings the stored document up to date first, so that the comparison in the loop sees only
    // what the replies changed.
    player.UpdateMongoClient();
    const Document before = player.MongoClient;

    // The length 15 (6 + 1 + 1 + 7) keeps the zero byte and the text after it, which would
    // otherwise end the string. The deeply nested brackets would exhaust the stack of a parser
    // that recurses without a limit. The last reply is valid JSON with unusable values.
    for (const std::string& rubbish :
         {std::string(), std::string("<html>\xff\0</html>", 15), std::string("null"), std::string("[1,[2]]"),
          std::string(100'000, '['), R"({"gold":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
          std::string(R"({"later_add":{"gold":"int$x"},"_id":"","deck_data":"I999;"})")}) {
        server->On("", rubbish);
        const auto expectNothing = [](const auto& result) { EXPECT_FALSE(result); };
        PacketManager::ClientUpdate();
        PacketManager::ClientLaterUpdate();
        PacketManager::ClientRestore_Old(5, 1234);
        PacketManager::ClientMultiLoad({kOtherId}, "name", "trophy", -1, expectNothing);
        PacketManager::GuildRandLoad("none", 20, expectNothing);
        PacketManager::GuildLoad("g", [](auto) {});
        PacketManager::TournamentUpdate([](auto...) { ADD_FAILURE(); });
        bool hasOpponent = false;
        // The callback has to come even when no profile can be read, or a battle against a bot
        // would never start.
        PacketManager::FillOpponentData("bot-1", OperationKind::QuickBattle, [&](auto) { hasOpponent = true; });
        Drain();

        player.UpdateMongoClient();
        EXPECT_TRUE(player.MongoClient == before) << rubbish.substr(0, 40);
        EXPECT_EQ(GameClient::MainId(), kPlayerId);
        EXPECT_TRUE(hasOpponent);
    }
}
