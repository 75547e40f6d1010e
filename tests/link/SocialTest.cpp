/*
 * Checks a guild change and the sending of an analytics record against a fake server, whose
 * answers are set with On and take effect during Drain.
 */
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/ServiceRecords.h"
#include "engine/storage/Preferences.h"
#include "link/PacketManager.h"
#include "support/LinkFixture.h"

using SocialTest = LinkFixture;

TEST_F(SocialTest, AFailedJoinChangesNothingButLeavingAlwaysWorks)
{
    int answers = 0;
    // Gives the guild held once the reply is in; answers counts replies, failed ones included.
    const auto change = [&](const std::string& guild, bool join) {
        PacketManager::GuildChange(guild, join, [&answers](const Reply&) { ++answers; });
        Drain();
        return player.guildId;
    };
    server->On("guild/clients/open", "ok");
    server->On("guild/clients/gone", "none");
    // No answer is set for "down", so this join fails, while "gone" is refused by the server's
    // "none".
    EXPECT_EQ(change("down", true), "none");
    EXPECT_EQ(change("gone", true), "none");
    EXPECT_EQ(change("open", true), "open");
    EXPECT_EQ(change("down", false), "none");
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(server->Requests("guild/").back().body, R"({"prevId":")" + kPlayerId + R"(","afterId":null})");
}

TEST_F(SocialTest, AnAnalyticsRecordIsMarkedSentOnlyOnOk)
{
    ZolmarAnalytics::SetTag(TAGS::sessions, 3);
    const DeepAnalytic rule{.Name = "rich & bored", .ClientProperties = {"gold", "sessions", "hat"}};
    ZolmarAnalytics::RuleFired.emit(rule);
    Drain();
    // The record was sent without an answer set for it, so it stays unmarked.
    EXPECT_FALSE(Preferences::HasKey(rule.Name));

    // The name is escaped, or its & would begin another parameter.
    server->On("analytics?p=7&filename=rich%20%26%20bored", "ok");
    PacketManager::DeepAnalyticsSend(rule);
    Drain();
    EXPECT_EQ(Preferences::GetInt(rule.Name), 1);
    // Gold comes from the player, sessions from the tag, and "hat" matches neither.
    EXPECT_EQ(server->Requests().back().body, R"({"id":")" + kPlayerId + R"(","gold":)" + std::to_string(player.gold) +
                                                  R"(,"sessions":3,"hat":"unknown"})");
}
