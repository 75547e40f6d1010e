/*
 * Checks how text frames are turned into packets and events into frames. Reading must cope with
 * whatever a server sends: a frame that is malformed or not meant for this client becomes Ignored,
 * with no exception. Fields can be read as text or numbers whatever their JSON type was, and
 * writing always yields valid UTF-8.
 */
#include "engine/net/SocketIoPacket.h"

#include <gmock/gmock.h>

#include "engine/base/Random.h"

using Kind = SocketIoPacket::Kind;

TEST(SocketIoPacket, TellsTheKindsApartAndIgnoresWhatIsMalformed)
{
    // Digits after 42, as in 4217, are an id and are skipped, while a frame for another namespace
    // is ignored. The last frame closes each bracket it opens, so it is refused for its depth
    // alone.
    const std::pair<std::string, Kind> cases[] = {
        {"2", Kind::Ping},
        {R"(40{"sid":"a"})", Kind::Joined},
        {"41", Kind::Closed},
        {R"(44{"message":"no"})", Kind::Closed},
        {R"(42["connected"])", Kind::Event},
        {R"(4217["chat",{}])", Kind::Event},
        {"", Kind::Ignored},
        {"42", Kind::Ignored},
        {"42[]", Kind::Ignored},
        {"42[7]", Kind::Ignored},
        {R"(42/other,["chat",{}])", Kind::Ignored},
        {R"(0{"pingInterval":"soon"})", Kind::Ignored},
        {R"(0{"pingInterval":-5,"pingTimeout":0})", Kind::Ignored},
        {R"(42["deep",)" + std::string(200'000, '[') + std::string(200'001, ']'), Kind::Ignored},
    };
    for (const auto& [frame, kind] : cases)
        EXPECT_EQ(SocketIoPacket::Read(frame).kind, kind) << frame.substr(0, 60);
}

TEST(SocketIoPacket, ReadsTheHeartbeatAndEveryMemberAsText)
{
    // The two times are added up: 25000 + 20000 milliseconds.
    EXPECT_EQ(SocketIoPacket::Read(R"(0{"pingInterval":25000,"pingTimeout":20000})").heartbeat.count(), 45000);

    // Quotes inside the id are taken off, the number in the list becomes text, and null counts as
    // absent, so the given default is returned.
    const SocketIoPacket packet = SocketIoPacket::Read(R"(42["x",{"id":"\"a\"","uid":7,"lines":["b",2],"no":null}])");
    EXPECT_EQ(packet.event, "x");
    EXPECT_EQ(packet.message.Text("id"), "a");
    EXPECT_EQ(packet.message.Int("uid"), 7);
    EXPECT_EQ(packet.message.Int("no", -1), -1);
    EXPECT_THAT(packet.message.List("lines"), testing::ElementsAre("b", "2"));
}

TEST(SocketIoPacket, WritesFieldsInOrderEvenWhenTheyAreNotUtf8)
{
    // Putting z before a shows that fields keep the order given and are not sorted.
    EXPECT_EQ(SocketIoPacket::WriteEvent("chat", {{"z", "1"}, {"a", "\xff"}}),
              "42[\"chat\",{\"z\":\"1\",\"a\":\"\uFFFD\"}]");
}

TEST(SocketIoPacket, SurvivesMutatedFrames)
{
    const std::string seeds[] = {R"(0{"sid":"x","pingInterval":25000,"pingTimeout":2e4})",
                                 R"(42["spawn",{"id":"a\u00e9","pos":"1,2,3,4","list":[1,{"k":null}]}])"};
    // The fixed seed makes a failing frame come up again in the next run.
    RandomSource random(7);
    int stillEvents = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string frame = seeds[round % 2];
        // One to three edits each replace up to two characters with up to two copies of a random
        // byte. They remove six characters at most, so the frame never becomes empty and the
        // position stays valid.
        for (int edits = random.Range(1, 4); edits > 0; --edits)
            frame.replace(random.Range(0, static_cast<int>(frame.size())), random.Range(0, 3), random.Range(0, 3),
                          static_cast<char>(random.Range(0, 256)));
        stillEvents += SocketIoPacket::Read(frame).kind == Kind::Event;
    }
    // Some frames must still be read as events, or the edits would be too coarse to test more than
    // rejection.
    EXPECT_GT(stillEvents, 0);
}
