/*
 * Checks how a player's profile travels between its fields, its document and the encrypted
 * preferences, and how ids turn into codes. UpdateLocalClient goes from document to fields and
 * UpdateMongoClient goes back; SaveToPrefs stores the profile, and a relaunch reads it again.
 * Lists are kept as compact text: "P4,L1;P0,L1;;" holds parts and level per card, and an entry
 * with both at zero is left empty.
 */
#include "core/profile/GameClient.h"

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "support/CoreFixture.h"

namespace {

using GameClientTest = CoreFixture;

TEST_F(GameClientTest, ANewPlayerIsStoredAtOnceInTheServersForm)
{
    const std::string json = Cipher::Decrypt(Preferences::GetString("ClientData"));
    EXPECT_THAT(json, testing::ContainsRegex(R"(^\{"name":"Commander [0-9]{4}","avatar_no":[0-9]+,"guildId":"none",)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("ai_diff":0.8,"inv_cnt":0,"inv_redeem":false,)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("units_data":"P4,L1;P0,L1;P0,L1;;)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("chestlist_data":";;;","deck_data":"I0;I1;)"));
    // The number of keys is fixed here, so a field added to the stored profile must be counted in
    // as well.
    EXPECT_EQ(std::ranges::distance(Document::FromJson(json)), 33);
    EXPECT_FALSE(GameClient::HasStoredId());
}

TEST_F(GameClientTest, EveryKeySurvivesARestart)
{
    Document changed;
    int number = 1000;
    // Each whole number gets its own value, from 1001 upwards, so two fields mixed up on the way
    // would show.
    for (const auto& [key, value] : Game::Client.MongoClient)
        changed.Set(key, std::holds_alternative<int>(value) ? Document::Value(++number) : value);
    // The values below are harder to carry: quotes and Persian letters, a fraction without an
    // exact decimal form, and negative entries in a list. 14 is the highest avatar number that is
    // not cut back.
    changed.Set("name", "سارا \"S\"");
    changed.Set("avatar_no", 14);
    changed.Set("ai_diff", 1.0f / 3);
    changed.Set("inv_redeem", true);
    changed.Set("chestlist_data", "I3,T99;I-1,T-1;;");
    Game::Client.MongoClient = changed;
    Game::Client.UpdateLocalClient();
    Game::Client.SaveToPrefs();
    GameClient::SetMainId("abc");

    Relaunch();
    // Brings the restored fields back into the document, so the comparison covers both directions.
    Game::Client.UpdateMongoClient();
    EXPECT_EQ(Game::Client.MongoClient, changed);
    EXPECT_EQ(GameClient::MainId(), "abc");
}

TEST_F(GameClientTest, WhatADocumentLacksComesFromTheDefaultProfile)
{
    // Numbers and flags given as text are still read: "70" experience makes level 2. Gold is
    // absent, money is null and the trophy count exceeds an int, so each of them keeps its
    // default.
    Preferences::SetString(
        "ClientData",
        Cipher::Encrypt(
            R"({"xp": "70", "money": null, "trophy": 99999999999, "stray": 1, "inv_redeem": "TRUE", "units_data": "P3,L2;L5"})"));
    Relaunch();

    const GameClient& player = Game::Client;
    const GameClient& defaults = GameClient::DefaultClient();
    EXPECT_EQ(player.level(), 2);
    EXPECT_TRUE(player.inv_redeem);
    EXPECT_EQ(player.gold, defaults.gold);
    EXPECT_EQ(player.money, defaults.money);
    EXPECT_EQ(player.trophy, defaults.trophy);
    EXPECT_FALSE(player.MongoClient.Has("stray"));
    // "L5" lacks its parts, which become 0, and the cards after the end of the list keep their
    // defaults.
    EXPECT_THAT(GameClient::SerializeData(player.units_data), testing::StartsWith("P3,L2;P0,L5;P0,L1;;"));
}

TEST_F(GameClientTest, NumbersThatNoPlayLeadsToAreBroughtIntoRange)
{
    Game::Client.MongoClient.Update(
        Document::FromJson(R"({"avatar_no": 15, "gold": -1, "money": 2147483647, "units_data": "P-3,L-1;P2,L7"})"));
    Game::Client.UpdateLocalClient();

    EXPECT_EQ(Game::Client.avatar_no, 14);
    EXPECT_EQ(Game::Client.gold, 0);
    EXPECT_EQ(Game::Client.money, 100'000'000);
    // Negative parts and level both rise to 0, which leaves the first entry empty.
    EXPECT_THAT(GameClient::SerializeData(Game::Client.units_data), testing::StartsWith(";P2,L7;"));
}

TEST_F(GameClientTest, AMalformedListChangesNoField)
{
    // Gold and cards are valid here and only the deck is broken, at "Ix". The fields must still
    // keep their old values, so the whole document has to be read before anything is assigned.
    Game::Client.MongoClient.Update(Document::FromJson(R"({"gold": 1, "units_data": "P9,L9", "deck_data": "I1;Ix"})"));
    EXPECT_ANY_THROW(Game::Client.UpdateLocalClient());
    EXPECT_NE(Game::Client.gold, 1);
    EXPECT_EQ(Game::Client.units_data[0].Level, 1);
}

TEST_F(GameClientTest, ADefaultNameEndsInExactlyFourDigits)
{
    EXPECT_TRUE(Game::Client.IsDefaultName());
    // Three digits, five digits, a letter among the digits, and text in front of the name must
    // each be refused.
    for (const char* name : {"Commander 123", "Commander 12345", "Commander 12a4", "A Commander 1234", ""}) {
        Game::Client.name = name;
        EXPECT_FALSE(Game::Client.IsDefaultName()) << name;
    }
}

TEST(PlayerCodesTest, CodesLeadBackToTheIdAndRefuseSlips)
{
    EXPECT_EQ(GameClient::IdToInv(std::string(24, '0')), "0-0m");
    // An id of 23 digits is one short and gives "-" instead of a code.
    EXPECT_EQ(GameClient::IdToRes(std::string(23, '0')), "-");

    bool ok = false;
    // The leading zeros must come back too, although they add nothing to the number's value.
    const std::string id = "00f3a9c41b7effffffffffff";
    EXPECT_EQ(GameClient::ResToId(GameClient::IdToRes(id), ok), id);
    EXPECT_EQ(GameClient::InvToId(GameClient::IdToInv(id), ok), id);
    EXPECT_TRUE(ok);

    std::string slip = GameClient::IdToInv(id);
    // One changed character must be enough to have the code refused.
    ++slip[0];
    for (const std::string& code :
         {slip, std::string(), std::string("-"), std::string("0Q"), std::string("\xff-\xff")}) {
        // The flag is still true from the good code above, so the first refusal also proves that
        // it is cleared.
        EXPECT_EQ(GameClient::InvToId(code, ok), "-") << code;
        EXPECT_FALSE(ok);
    }
}

} // namespace
