/*
 * Checks what the game sends about the player's account and what it accepts in return. A test sets
 * the answer for a path with server->On, calls PacketManager and then lets Drain finish the
 * exchange, after which the player or the recorded requests are examined. State changed between
 * the call and Drain shows what was fixed at the moment of the call. Relaunch shows what had been
 * saved.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "link/PacketManager.h"
#include "support/LinkFixture.h"

namespace {

class AccountTest : public LinkFixture {
protected:
    void ApplyHeld(const std::string& absolute, const std::string& relative)
    {
        // Both sets of changes travel as JSON text inside the JSON answer, and an empty text
        // stands for no changes.
        server->On("later/", Json{{"later_set", absolute}, {"later_add", relative}, {"later_support", ""}}.dump());
        PacketManager::ClientLaterUpdate();
        Drain();
    }
};

} // namespace

TEST_F(AccountTest, APushSavesFirstAndSendsOnlyItsKeysAsTheyWere)
{
    player.gold = 77;
    PacketManager::ClientUpdate({"gold"});
    player.gold = 78;
    PacketManager::ClientUpdate({"gold", "no_such_key"});
    Drain();
    // Just one request leaves, carrying the 77 of its own call although gold was 78 before Drain.
    // The second call sends nothing and yet saves, since 78 survives the relaunch.
    ASSERT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(server->Requests("client_id/" + kPlayerId).at(0).body, R"({"gold":77})");

    Relaunch();
    EXPECT_EQ(player.gold, 78);
}

TEST_F(AccountTest, NoneDeletesTheIdOnlyWhenItAnswersThatId)
{
    server->On("client_id/", "none");
    PacketManager::ClientUpdate({"gold"}, [](const Reply&) { ADD_FAILURE(); });
    // The id changes while the question is on its way, so "none" speaks of another id and deletes
    // nothing. Asked again under the new id, the same answer counts. The callback runs in neither
    // case.
    GameClient::SetMainId(kOtherId);
    Drain();
    EXPECT_TRUE(GameClient::HasStoredId());

    PacketManager::ClientUpdate({"gold"}, [](const Reply&) { ADD_FAILURE(); });
    Drain();
    EXPECT_FALSE(GameClient::HasStoredId());
}

TEST_F(AccountTest, HeldChangesSetThenAddAndArePushed)
{
    player.gold = 10;
    ApplyHeld("", "");
    EXPECT_TRUE(server->Requests("client_id/").empty());

    // Setting comes before adding: money becomes 5 and then 6, whatever it was. The unknown key
    // and the unknown type are passed over without spoiling the rest.
    ApplyHeld(R"({"money":"int$5","name":"string$\"Ace\"","lost":"int$1","xp":"odd$1"})",
              R"({"gold":"int$5","money":"int$1","ai_diff":"float$0.25"})");
    EXPECT_EQ(player.gold, 15);
    EXPECT_EQ(player.money, 6);
    EXPECT_EQ(player.name, "Ace");
    EXPECT_FLOAT_EQ(player.ai_diff, GameClient::DefaultClient().ai_diff + 0.25f);
    EXPECT_EQ(server->Requests("client_id/").size(), 1u);
}

TEST_F(AccountTest, ChangesAndDocumentsApplyWhollyOrNotAtAll)
{
    player.xp = 1;
    player.gold = 5000;
    // The xp part is sound each time, yet must not be applied when the other part fails. The
    // second entry is a valid number that would overflow once added to 5000.
    for (const char* unsound : {R"({"gold":"int$x"})", R"({"gold":"int$2147483647"})", R"({"gold":"string$lots"})",
                                R"({"gold":"5"})", R"({"units_data":"string$Px;"})", "{"}) {
        ApplyHeld(R"({"xp":"int$9"})", unsound);
        EXPECT_EQ(player.xp, 1) << unsound;
        EXPECT_EQ(player.gold, 5000) << unsound;
    }
    for (const char* unsound : {R"({"xp":9,"units_data":"Px;"})", R"({"xp":9,"chestlist_data":"I99,T0;"})",
                                R"({"xp":9,"units_data":"L-1;"})", "locked"}) {
        server->On("client_id/", unsound);
        PacketManager::ClientRestore(GameClient::IdToRes(kOtherId));
        Drain();
        // A refused document must leave no trace, neither in the fields, nor in the record behind
        // them, nor in the main id.
        EXPECT_NE(player.MongoClient.Text("xp"), "9") << unsound;
        EXPECT_EQ(player.xp, 1) << unsound;
        EXPECT_EQ(GameClient::MainId(), kPlayerId);
    }
}

TEST_F(AccountTest, ARestoredAccountOutlivesTheLaunch)
{
    server->On("client_id/" + kOtherId, R"({"name":"Old Me","gold":900,"extra":1})");
    // IdToRes turns the id into the code that the restore call takes. The unknown key in the
    // answer does no harm.
    PacketManager::ClientRestore(GameClient::IdToRes(kOtherId));
    Drain();
    Relaunch();
    EXPECT_EQ(player.name, "Old Me");
    EXPECT_EQ(player.gold, 900);
    EXPECT_EQ(GameClient::MainId(), kOtherId);
}

TEST_F(AccountTest, TheRestorePasswordReachesNoLog)
{
    StartLogging(DebugMODE::ExtendedDebug);
    const CapturedLog log;
    for (const int status : {500, 200}) {
        // The answer repeats the path, password included, so it could reach the log with a failure
        // as well as with a success. The error line expected below proves that logging was on.
        server->On("client_restore/", "Cannot PUT /client_restore/5/abcdefg-8642", status);
        PacketManager::ClientRestore_Old(5, 8642);
        Drain();
    }
    EXPECT_EQ(server->Requests("-8642?").size(), 2u);
    EXPECT_TRUE(log.Contains("PUT Call Back Error : "));
    EXPECT_FALSE(log.Contains("8642"));
}

TEST_F(AccountTest, FeedbackLosesItsSeparators)
{
    PacketManager::SupportSendFeedBack(4, " a;b#c\r\nd ");
    Drain();
    // The semicolon becomes a comma and the hash a space, while the line break and the outer
    // spaces go.
    EXPECT_EQ(server->Requests("feedback").at(0).body,
              R"({"_id":")" + kPlayerId + R"(","reason":4,"feedback":"a,b cd"})");
}

TEST(InvitationId, DecodesWhatItEncodesAndCatchesAnyOneWrongCharacter)
{
    for (const int number : {0, 1, 35, 36, 1001, 123456789, INT_MAX}) {
        const std::string id = PacketManager::ClientNoToInvID(number);
        EXPECT_EQ(PacketManager::InvID2ClientNo(id), number);
        EXPECT_EQ(PacketManager::InvID2ClientNo(ToUpper(id)), number);
        EXPECT_EQ(PacketManager::InvID2ClientNo(id + "0"), -1);
        for (size_t place = 0; place < id.size(); ++place) {
            // The wrong character is one that ids may hold, swapped where it would equal the right
            // one, and then one that they never hold. Either must be caught at every place.
            for (const char wrong : {id[place] == 'k' ? '2' : 'k', '!'})
                EXPECT_EQ(PacketManager::InvID2ClientNo(std::string(id).replace(place, 1, 1, wrong)), -1);
        }
    }
    EXPECT_EQ(PacketManager::ClientNoToInvID(-1), "-");
}
