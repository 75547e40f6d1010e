/*
 * Damages what the game has saved, relaunches it and checks what comes back. SaveState writes one
 * number both as gold and as an analytics tag, so a test can tell which save survived and whether
 * profile and tags agree. Damage is done at two levels: whole files are overwritten during a
 * relaunch, or a single stored value is replaced through Spoil. The number of dialogs shows
 * whether the player was told of a loss.
 */
#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/storage/Cipher.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/CoreFixture.h"

namespace {

using testing::AnyOf;

constexpr std::string_view kId = "0123456789abcdef01234567";

class DamagedStoreTest : public CoreFixture {
protected:
    DamagedStoreTest() { GameClient::SetMainId(kId); }

    static void SaveState(int number)
    {
        Game::Client.gold = number;
        Game::Client.SaveToPrefs();
        ZolmarAnalytics::SetTag(TAGS::win_no, number);
        ASSERT_TRUE(Preferences::Flush());
    }

    /// Each call is one more save, so two calls spoil the last good copy as well.
    static void Spoil(std::string_view key, std::string_view text)
    {
        // This goes straight to Preferences, so the store itself stays readable and only the value
        // under the key is bad.
        Preferences::SetString(key, text);
        Preferences::SetInt("saves", Preferences::GetInt("saves") + 1);
        ASSERT_TRUE(Preferences::Flush());
    }

    std::vector<std::filesystem::path> StoredFiles() const
    {
        // The empty braces are the end iterator. The order of the files is unspecified, so tests
        // must not depend on it.
        return {std::filesystem::directory_iterator(platform.DataFolder()), {}};
    }

    CapturedLog log;
};

TEST_F(DamagedStoreTest, AnyOneDamagedFileLeavesOneOfTheLastTwoStates)
{
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return ""; },
        [](std::string text) { return text.substr(0, text.size() / 2); },
        [](std::string text) { return text.replace(text.size() / 2, 3, "#?#"); },
    };
    SaveState(1);
    const auto files = StoredFiles();
    // The loop below damages just the files listed here, so both must exist after the first save.
    ASSERT_EQ(files.size(), 2u);

    int state = 1;
    for (const auto& file : files) {
        for (const auto& damage : damages) {
            // Two saves for each damage make both acceptable states belong to this round: the
            // first round saves 2 and 3, and gold must then be 3 or 2.
            SaveState(++state);
            SaveState(++state);
            Relaunch([&] { ReplaceFile(file, damage(ReadFile(file).value())); });

            EXPECT_THAT(Game::Client.gold, AnyOf(state, state - 1)) << file;
            // Profile and tags must come from the same save, never one from each.
            EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::win_no, 0), Game::Client.gold) << file;
            EXPECT_EQ(GameClient::MainId(), kId);
        }
    }
    EXPECT_TRUE(platform.Dialogs().empty());
}

TEST_F(DamagedStoreTest, AnUnreadableProfileGivesWayToItsLastGoodCopy)
{
    // The bad profiles are text that does not decrypt, JSON that is not an object, and an object
    // with a bad field after a good one.
    for (const std::string& bad :
         {std::string("rubbish"), Cipher::Encrypt("[1, 2]"), Cipher::Encrypt(R"({"xp": 9, "units_data": "Px;"})")}) {
        SaveState(77);
        Spoil("ClientData", bad);
        Relaunch();

        EXPECT_EQ(Game::Client.gold, 77);
        // The third profile holds xp 9, so 0 shows that nothing of a half-read profile stays
        // behind.
        EXPECT_EQ(Game::Client.xp, 0);
        EXPECT_TRUE(GameClient::HasStoredId());
    }
    EXPECT_TRUE(platform.Dialogs().empty());
}

TEST_F(DamagedStoreTest, AProfileBeyondRepairStartsANewPlayerWithoutTheOldId)
{
    SaveState(77);
    Spoil("ClientData", "rubbish");
    Spoil("ClientData", "rubbish");
    Relaunch();

    EXPECT_EQ(Game::Client.gold, GameClient::DefaultClient().gold);
    EXPECT_EQ(GameClient::MainId(), "-");
    EXPECT_FALSE(GameClient::HasStoredId());
    // The tags were not spoiled, yet they go too, since they belong to the lost player.
    EXPECT_FALSE(ZolmarAnalytics::HasTag(TAGS::win_no));
    // The unreadable profile and the old id are kept under keys of their own, the id still
    // encrypted.
    EXPECT_EQ(Preferences::GetString("ClientData-aside-1"), "rubbish");
    EXPECT_EQ(Cipher::Decrypt(Preferences::GetString("ClientId-aside-1")), kId);

    // After a second launch the count is still one, so the loss is not announced again.
    Relaunch();
    EXPECT_EQ(platform.Dialogs().size(), 1u);
}

TEST_F(DamagedStoreTest, TagsBeyondRepairDoNotCostTheProfile)
{
    SaveState(77);
    Spoil("ZolmarAnalytics", "");
    Spoil("ZolmarAnalytics", "");
    Relaunch();

    EXPECT_FALSE(ZolmarAnalytics::HasTag(TAGS::win_no));
    // Losing both copies of the tags costs the tags alone; gold and id stay.
    EXPECT_EQ(Game::Client.gold, 77);
    EXPECT_EQ(GameClient::MainId(), kId);
    EXPECT_EQ(platform.Dialogs().size(), 1u);
}

TEST_F(DamagedStoreTest, LosingEveryFileIsToldToThePlayer)
{
    SaveState(77);
    Relaunch([&] {
        for (const auto& file : StoredFiles())
            ReplaceFile(file, "rubbish");
    });

    EXPECT_FALSE(GameClient::HasStoredId());
    EXPECT_EQ(platform.Dialogs().size(), 1u);
}

} // namespace
