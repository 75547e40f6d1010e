/*
 * Launches the start-up chain against a fake server and checks which copy of the database gets
 * loaded and what time the clock shows. The chain tries the downloaded or stored file, then the
 * fail-safe copy, then the built-in text. Stored files and preferences outlive a launch, so the
 * steps within a test build on one another and cannot be reordered. The last two tests cover later
 * pings and the reading of times.
 */
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/storage/Cipher.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"
#include "link/PacketManager.h"
#include "link/ServerManager.h"
#include "link/startup/LocalTime.h"
#include "support/LinkFixture.h"

namespace {

/// The built-in database, told from its other copies by one social address.
std::string Edition(const std::string& name)
{
    // The search is for the address now in Consts, which a load replaces. Editions must therefore
    // be made before a launch loads another one.
    return ReplaceAll(DataFiles::ReadText("database.txt"), Consts::TelegramSupportID, name);
}

class StartUpChainTest : public LinkFixture {
protected:
    StartUpChainTest() { ServerManager::CommonDBInfo = Edition("built-in"); }

    /// Runs the chain, and gives the edition that it loaded.
    std::string Launch()
    {
        server->exchanges.clear();
        log.lines.clear();
        bool loaded = false;
        SceneObject& boot = Build("{name: Boot, ServerManager: {}}");
        // The listener has to be in place before time runs, or the event could be missed.
        ServerManager::Me->Listen(ServerManager::DatabaseLoaded, [&loaded] { loaded = true; });
        RunSeconds(1);
        // The old boot object must be gone before the next launch builds its own.
        boot.Destroy();
        RunFrames(1);
        // Without the flag, a failed launch would report the address left by the one before.
        return loaded ? Consts::TelegramSupportID : "nothing";
    }

    void Publish(const std::string& stamp, const std::string& text, int status = 200)
    {
        // The status goes with the text alone; the stamp is set separately, so a test can announce
        // a new file whose download fails.
        server->On("files/CommonDB.info", text, status);
        server->On("files/CommonDB.info?p=3000&time=1", stamp);
    }

    // Made with the fixture, before a launch can change the address that Edition looks for.
    const std::string first = Edition("first"), second = Edition("second");
    CapturedLog log;
};

} // namespace

TEST_F(StartUpChainTest, AFirstRunWithoutANetworkLoadsTheFailSafeCopyOfTheBuiltInText)
{
    EXPECT_EQ(Launch(), "built-in");
    EXPECT_TRUE(log.Contains("Unable To load New Database: "));
    // The built-in text has already been stored as the fail-safe copy, so that step succeeds even
    // on a first run.
    EXPECT_FALSE(log.Contains("Unable To load Failsafe Database: "));
    // With no server time, the clock follows the device.
    EXPECT_NEAR(Game::CurrentTimeRough(), LocalTime::Now(), 5);
}

TEST_F(StartUpChainTest, TakesEachFallBackInTurn)
{
    Publish("1", first);
    EXPECT_EQ(Launch(), "first");
    EXPECT_EQ(Cipher::Decrypt(*UserFiles::Read("CommonDB.info")), first);

    Publish("1", second);
    EXPECT_EQ(Launch(), "first") << "the stamp is unchanged, so the stored file loads";
    EXPECT_FALSE(log.Contains("Unable To load"));

    // A new stamp makes the chain fetch the text, which then cannot be loaded.
    Publish("2", "rubbish");
    EXPECT_EQ(Launch(), "first") << "from the fail-safe copy";
    EXPECT_TRUE(log.Contains("Old database will be used instead"));
    EXPECT_EQ(Launch(), "first") << "which the rubbish did not replace";

    Publish("3", "#Game Info\ncaption\nname,bundle,999,999,999,false,false,false");
    Launch();
    EXPECT_EQ(Cipher::Decrypt(*UserFiles::Read(CommonDB::FailSafeDBPath)), first) << "nor one for a newer game";

    // Now both the download and the fail-safe copy are unreadable, leaving the built-in text.
    Publish("4", "rubbish");
    UserFiles::Write(CommonDB::FailSafeDBPath, "damaged");
    EXPECT_EQ(Launch(), "built-in");
    EXPECT_TRUE(log.Contains("Default database will be used instead"));

    // With the last resort spoilt too, DatabaseLoaded never fires.
    ServerManager::CommonDBInfo = "no database";
    EXPECT_EQ(Launch(), "nothing");
}

TEST_F(StartUpChainTest, AFailedDownloadIsTriedAgainAtTheNextLaunch)
{
    Publish("1", first);
    Launch();
    Publish("2", "", 500);
    EXPECT_EQ(Launch(), "first");
    // The stamp is still 2. Had the failed download been recorded under it, the chain would see no
    // change and load "first" again.
    Publish("2", second);
    EXPECT_EQ(Launch(), "second");
}

TEST_F(StartUpChainTest, TheServerSetsTheClockAndMayGiveOnlyAHarmlessDatabaseName)
{
    // Makes "sent_rule" an existing preference, so that a database of that name would clash with
    // it.
    Preferences::SetInt("sent_rule", 1);
    for (const std::string name :
         {"Winter.info", "../escape", "/etc/passwd", "", "commondb.dat", "preferences.dat.copy", "DicEn.txt",
          "ClientData", "ClientId", "friend_inv_0", "sent_rule"}) {
        server->On("ping", "2030-01-01T00:00:00Z#" + name);
        Launch();
        // Of these names only the first is accepted; paths, an empty name and names already used
        // by the game's own files or settings fall back to CommonDB.info.
        EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::db_name, ""), name == "Winter.info" ? name : "CommonDB.info");
        EXPECT_NEAR(Game::CurrentTimeRough(), *LocalTime::Parse("2030-01-01T00:00:00Z"), 30);
    }
}

TEST_F(StartUpChainTest, ALaterPingMovesTheClockOnlyToATime)
{
    const auto ping = [this](const std::string& reply, int status = 200) {
        server->On("ping", reply, status);
        // Stays empty if the callback never runs, which differs from an answer of false.
        std::optional<bool> answered;
        PacketManager::Ping([&answered](bool isAnswer) { answered = isAnswer; });
        Drain();
        return answered;
    };
    ASSERT_EQ(ping("2030-01-01T00:00:00Z#CommonDB.info"), true);
    const double set = *LocalTime::Parse("2030-01-01T00:00:00Z");
    EXPECT_NEAR(Game::CurrentTimeRough(), set, 30);

    // These replies arrive, so the ping counts as answered, but none holds a time that the clock
    // accepts. The last is well formed and merely too far ahead.
    for (const std::string reply : {"rubbish", "", "#CommonDB.info", "9999-01-01T00:00:00Z"}) {
        EXPECT_EQ(ping(reply), true) << reply;
        EXPECT_NEAR(Game::CurrentTimeRough(), set, 30) << reply;
    }
    // A readable time in a failed reply is ignored as well.
    EXPECT_EQ(ping("2040-01-01T00:00:00Z", 500), false);
    EXPECT_NEAR(Game::CurrentTimeRough(), set, 30);
}

TEST(LocalTime, ReadsTheUsualFormsAndRefusesWhatTheClockCannotHold)
{
    const double noon = LocalTime::Parse("2026-03-01T12:00:00Z").value();
    // From the start of 2016 to 1 March 2026 there are 3653 days in ten years, three of them leap
    // years, and 59 more; noon adds the half. The 14 hours allow for the zone of the device.
    EXPECT_NEAR(noon, 3712.5 * 24 * 3600, 14 * 3600) << "within any time zone of that many days after 2016 began";
    // The offset form is the same moment, as 15:30 less 3:30 is 12:00. Forms without a zone are
    // read as UTC.
    for (const char* same : {"2026-03-01T12:00:00.000Z", "2026-03-01T15:30:00+03:30", "2026-03-01 12:00:00",
                             "03/01/2026 12:00:00", "Sun, 01 Mar 2026 12:00:00 GMT"})
        EXPECT_EQ(LocalTime::Parse(same), noon) << same;
    // Besides unreadable text, this refuses times outside the clock's range and a good time with
    // words after it.
    for (const char* bad :
         {"", "2026", "HTTP error 404", "9999-01-01T00:00:00Z", "1970-01-01T00:00:00Z", "2026-03-01T12:00:00 or so"})
        EXPECT_FALSE(LocalTime::Parse(bad)) << bad;
}
