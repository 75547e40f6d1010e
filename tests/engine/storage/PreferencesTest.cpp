/*
 * Checks that stored preferences survive restarts, damaged files, failed writes and a killed
 * process, and that UserFiles refuses unsuitable names. Preferences is shared static state, so the
 * tests bracket its use with Open and Close, and the fixture closes it while the platform and log
 * still exist. Reopening is how they see what really reached the disk.
 */
#include "engine/storage/Preferences.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "engine/storage/UserFiles.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public testing::Test {
protected:
    ~PreferencesTest() override { Preferences::Close(); }

    // Flushes after each count, so the last one ends in the main file and the one before it in the
    // older copy: {1, 2} leaves 2 and 1.
    void SaveCounts(std::initializer_list<int> counts)
    {
        Preferences::Open(folder);
        for (const int count : counts) {
            Preferences::SetInt("count", count);
            ASSERT_TRUE(Preferences::Flush());
        }
        Preferences::Close();
    }

    HeadlessPlatform platform;
    const fs::path folder = platform.DataFolder();
    const fs::path file = folder / Preferences::kFileName;
    CapturedLog log;
};

TEST_F(PreferencesTest, KeepsAnyTextAcrossRestarts)
{
    // The explicit length keeps the null byte and the "c" after it, which a plain C string would
    // lose.
    const std::string awkward("a\nb%0A%\0c", 9);
    Preferences::Open(folder);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("empty", "");
    Preferences::SetFloat("volume", 0.3f);

    // With no Flush or Close before it, this Open must itself save the pending values before
    // reading.
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_TRUE(Preferences::HasKey("empty"));
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
}

TEST_F(PreferencesTest, ADamagedFileGivesWayToTheLastGoodCopy)
{
    const std::function<std::string(std::string)> damages[] = {
        [](std::string) { return std::string(); },
        [](std::string text) { return text.substr(0, text.size() - 2); },
        [](std::string text) { return text.replace(text.size() - 2, 1, "7"); },
    };
    for (const auto& damage : damages) {
        SaveCounts({1, 2});
        const std::string damaged = damage(*ReadFile(file));
        std::ofstream(file) << damaged;

        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetInt("count"), 1);
        EXPECT_EQ(Preferences::ConditionAtOpen(), Preferences::Condition::Restored);
    }
    // The three rounds share one folder, and each leaves its damaged file under a new number.
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged-3"));
    EXPECT_TRUE(log.Contains("set aside"));
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWhole)
{
    SaveCounts({1});
    Preferences::Open(folder);
    Preferences::SetString("large", std::string(4096, 'x'));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes, so that it can be raised again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string before = *ReadFile(file);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("could not be saved"));
    EXPECT_EQ(ReadFile(file), before);

    Preferences::Open(folder);
    EXPECT_TRUE(Preferences::HasKey("large")) << "closing tries the failed write again";
}

TEST_F(PreferencesTest, AKilledProcessLeavesAWholeFrame)
{
    SaveCounts({0});
    int last = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            Preferences::Open(folder);
            // Starting above the last count read makes any fall in the stored number a lost save.
            for (int count = last + 1;; ++count) {
                Preferences::SetInt("count", count);
                Preferences::SetInt("twin", count);
                Preferences::Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1300 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Preferences::Open(folder);
        EXPECT_GE(Preferences::GetInt("count", -1), last);
        last = Preferences::GetInt("count");
        // Both keys are set before one Flush, so differing values would mean a half-written state.
        EXPECT_EQ(Preferences::GetInt("twin"), last);
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, UserFilesRefuseAnythingButAPlainName)
{
    UserFiles::SetFolder(folder / "inner");
    for (const char* name : {"../outside", "/tmp/outside", "a/b", "..", "", "preferences.dat.copy"})
        EXPECT_FALSE(UserFiles::Write(name, "x")) << name;
    EXPECT_TRUE(UserFiles::Write("DicEn.txt", "x"));
    EXPECT_EQ(UserFiles::Read("DicEn.txt"), "x");
}

} // namespace
