/*
 * Runs HTTP requests and Socket.IO links against a local script server that misbehaves on request.
 * The tests use made-up game addresses, which are redirected to that server. Nothing arrives by
 * itself: replies, messages and changes of a link appear only while PollUntil is polling, so each
 * test acts, polls for the effect and then checks. Where something must not happen, the poll is
 * expected to run out, and the test takes that long.
 */
#include "engine/net/Network.h"

#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/net/SocketIoClient.h"
#include "support/DevServer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string kOddServer = "tests/data/net/odd-server.js";

HttpReply Fetch(const HttpRequest& request)
{
    std::optional<HttpReply> reply;
    Http::Send(request, [&reply](const HttpReply& answer) { reply = answer; });
    EXPECT_FALSE(reply) << "the callback ran inside Send";
    EXPECT_TRUE(PollUntil([&] { return reply.has_value(); }));
    // The callback writes to a local variable, so a request still waiting after the poll must be
    // dropped before this returns.
    Http::AbandonAll();
    return reply.value_or(HttpReply());
}

class SocketIoClientTest : public testing::Test {
protected:
    void Open(SocketIoClient& link)
    {
        link.Connect("ws://game.example:3000");
        ASSERT_TRUE(PollUntil([&] { return link.IsOpen(); }));
    }

    // Asks the server which notes have reached it. The question goes over the fixture's own
    // client, which must be open.
    std::vector<std::string> NotesOnServer()
    {
        std::optional<JsonRecord> answer;
        client.On("notes", [&answer](const JsonRecord& message) { answer = message; });
        client.Emit("notes", {});
        EXPECT_TRUE(PollUntil([&] { return answer.has_value(); }));
        return answer.value_or(JsonRecord()).List("notes");
    }

    // Declared before the client, the server is up first and outlives it.
    DevServer server{kOddServer, {}};
    SocketIoClient client;
};

} // namespace

TEST(Network, ReadsAnEndpoint)
{
    EXPECT_EQ(Endpoint::Parse("localhost:8080")->port, 8080);
    // A host and a port from 1 to 65535 are both required, with nothing after the digits.
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:70000", "host:80x"})
        EXPECT_FALSE(Endpoint::Parse(bad)) << bad;
}

TEST(Network, RedirectedRequestsKeepTheirForm)
{
    const DevServer server(kOddServer, {});
    // The server echoes what it received: the host is still the one asked for, and port 80 is left
    // out as the default. An escaped slash or pair of dots stays part of its name and does not
    // change the path.
    EXPECT_EQ(Fetch({.url = "http://game.example:80/a/" + Http::Escape("b/c?d é") + "/" + Http::Escape("..")}).body,
              "GET game.example/a/b%2Fc%3Fd%20%C3%A9/%2E%2E ");
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = "http://game.example:81/x", .body = "{}"}).body,
              "PUT game.example:81/x {}");
}

TEST(Network, ASlowRubbishOrDownServerFailsTheRequest)
{
    DevServer server(kOddServer, {});
    const HttpReply missing = Fetch({.url = "http://game.example/missing"});
    EXPECT_TRUE(missing.Failed());
    // An answer with an error status counts as failed but keeps its status; without any answer the
    // status is 0, as checked below.
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(Fetch({.url = "http://game.example/slow", .timeoutSeconds = 0.2f}).Failed());
    EXPECT_TRUE(Fetch({.url = "http://game.example/rubbish"}).Failed());
    EXPECT_TRUE(Fetch({.url = "file:///etc/passwd"}).Failed());

    Network::GoOffline();
    EXPECT_TRUE(Fetch({.url = "http://127.0.0.1:" + std::to_string(server.Port())}).Failed());

    // This leaves the offline state, so the next failure comes from the killed server.
    Network::RedirectTo({"127.0.0.1", server.Port()});
    server.Kill();
    const HttpReply down = Fetch({.url = "http://game.example/"});
    EXPECT_TRUE(down.Failed());
    EXPECT_EQ(down.status, 0);
}

TEST(Network, ASelfSignedCertificateIsRefused)
{
    const DevServer server(kOddServer, {"--tls"});
    EXPECT_THAT(Fetch({.url = "https://game.example:81/"}).error, HasSubstr("certificate"));

    SocketIoClient client;
    client.Connect("wss://game.example:3000");
    EXPECT_FALSE(PollUntil([&] { return client.IsOpen(); }, 1));
}

TEST_F(SocketIoClientTest, AnswersPingsIgnoresRubbishAndNoticesAMissedHeartbeat)
{
    Open(client);
    // The link must stay open for the whole 1.5 s, whatever the server sends.
    client.Emit("babble", {});
    EXPECT_FALSE(PollUntil([&] { return !client.IsOpen(); }, 1.5f));

    server.Freeze();
    EXPECT_TRUE(PollUntil([&] { return !client.IsOpen(); }, 5));
}

TEST_F(SocketIoClientTest, ReconnectsWithoutCarryingMessagesOver)
{
    // This note, the one sent just after the server dies and the one sent while the link is down
    // must all be lost, not queued for the next connection.
    client.Emit("note", {{"text", "before"}});
    Open(client);
    server.Kill();
    client.Emit("note", {{"text", "into the void"}});
    ASSERT_TRUE(PollUntil([&] { return !client.IsOpen(); }));
    client.Emit("note", {{"text", "between"}});

    server.Start();
    ASSERT_TRUE(PollUntil([&] { return client.IsOpen(); }));
    client.Emit("note", {{"text", "after"}});
    EXPECT_THAT(NotesOnServer(), ElementsAre("after"));
}

TEST_F(SocketIoClientTest, WhatWasEmittedBeforeClosingStillLeaves)
{
    Open(client);
    {
        SocketIoClient leaver;
        Open(leaver);
        leaver.Emit("note", {{"text", "good"}});
        leaver.Emit("note", {{"text", "bye"}});
        // The link is closed and destroyed straight after emitting, yet both notes must still go
        // out.
        leaver.Close();
    }
    // The notes travel over another link than the question, so it is asked again until both have
    // arrived.
    EXPECT_TRUE(PollUntil([&] { return NotesOnServer().size() == 2; }));
}
