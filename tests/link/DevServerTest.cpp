/*
 * Plays the game's own requests against a development server that really listens, so both sides of
 * the protocol are tested together. The fixture gives up its scripted server and registers a new
 * client first; each test then works as that client. Requests are finished by Drain, while the
 * guild's live link is polled until its messages have come in.
 */
#include "support/DevServer.h"

#include <gmock/gmock.h>

#include "engine/net/SocketIoClient.h"
#include "link/PacketManager.h"
#include "support/LinkFixture.h"

namespace {

/// The game's operations against the development server, over real connections.
class DevServerTest : public LinkFixture {
protected:
    DevServerTest()
    {
        // The scripted server must go before the first request. The development server, being a
        // member, is already constructed when this body runs.
        server.reset();
        PacketManager::ClientNew(
            [](const Reply& reply) { GameClient::SetMainId(JsonRecord::Parse(*reply).Text("client_id")); });
        Drain();
    }

    DevServer devServer{platform.DataFolder() / "server"};
};

} // namespace

TEST_F(DevServerTest, ProgressMadeWhileTheServerWasDownReachesItWithTheNextWholePush)
{
    // With the server down the new name can't be delivered, so it has to survive on the device
    // through the relaunch. The update without keys then sends everything.
    devServer.Kill();
    player.trophy = 9000;
    PacketManager::ClientChangeName("سام");
    Drain();

    devServer.Start();
    Relaunch();
    PacketManager::ClientUpdate();
    std::vector<JsonRecord> board;
    PacketManager::LeaderBoard(0, 10, [&board](const Reply& reply) { board = JsonRecord::ParseList(*reply); });
    Drain();
    // The list opens with an entry for the player's own rank, followed by the ten rows asked for.
    // The 9000 trophies put the player first.
    ASSERT_EQ(board.size(), 11u);
    EXPECT_EQ(board[0].Int("myRank"), 1);
    EXPECT_EQ(board[1].Text("name"), "سام");
    EXPECT_GE(board[2].Int("trophy"), board[3].Int("trophy"));
}

TEST_F(DevServerTest, AgreesWithTheGameOnOldRestoreCodes)
{
    // The first password is wrong and must leave the player as they are; the second one fits the
    // same account.
    PacketManager::ClientRestore_Old(1001, 1111);
    Drain();
    EXPECT_NE(player.name, "IronWolf");
    PacketManager::ClientRestore_Old(1001, 2468);
    Drain();
    EXPECT_EQ(player.name, "IronWolf");
}

TEST_F(DevServerTest, AGuildIsMadeFoundJoinedAndChattedIn)
{
    // The slash in the name has to survive the search, which also ignores case and accepts a part
    // of the name. Joining needs the id, so it waits for the answer to the creation.
    PacketManager::GuildCreate("A/B Team", "ours", 0,
                               [](const std::string& id) { PacketManager::GuildChange(id, true, nullptr); });
    Drain();
    std::vector<JsonRecord> found, members;
    PacketManager::GuildRandLoad("a/b t", 20, [&found](const auto& guilds) { found = guilds.value(); });
    Drain();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Text("_id"), player.guildId);
    PacketManager::ClientMultiLoad(found[0].List("members"), "name xp", "trophy", -1,
                                   [&members](const auto& list) { members = list.value(); });
    Drain();
    EXPECT_EQ(members.at(0).Text("name"), player.name);

    SocketIoClient link;
    std::vector<std::string> heard;
    // Handlers are set before Connect, because "connected" starts the whole exchange. Joining
    // comes first, as the chat and the online question are addressed to the guild.
    link.On("connected", [&](const JsonRecord&) {
        link.Emit("joinGuild", {{"guild", player.guildId}});
        link.Emit("chat", {{"guild", player.guildId}, {"message", "id:me:hello"}});
        link.Emit("reqOnlineStat", {{"guild", player.guildId}});
    });
    // This replaces the list while the online answer is appended, so the final check also relies
    // on the chat arriving first.
    link.On("chatChanged", [&](const JsonRecord& message) { heard = message.List("messages"); });
    link.On("reqOnlineStat", [&](const JsonRecord& message) {
        // The client answers its own question, and passes the asker's mark back so that the reply
        // finds its way.
        link.Emit("resOnlineStat", {{"_id", "id"}, {"online", "1"}, {"reciever", message.Text("reciever")}});
    });
    link.On("resOnlineStat", [&](const JsonRecord& message) { heard.push_back(message.Text("online")); });
    link.Connect("ws://guilds.example:3100");
    EXPECT_TRUE(PollUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, testing::ElementsAre("id:me:hello", "1"));
}
