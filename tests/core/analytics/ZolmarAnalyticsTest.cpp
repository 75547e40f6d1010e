/*
 * Checks the tag store: values survive a relaunch, unusable ones read as the caller's default,
 * changes are logged once logging is up, and setting a tag can fire an analytics rule. Tags are
 * static and shared, so a test's steps build on one another. Relaunch makes the store read back
 * what was saved, StartLogging brings the log up, and CapturedLog gathers the lines written from
 * then on.
 */
#include "core/analytics/ZolmarAnalytics.h"

#include <limits>

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/EnumNames.h"
#include "engine/storage/Preferences.h"
#include "support/CoreFixture.h"

namespace {

using Tags = ZolmarAnalytics;
using ZolmarAnalyticsTest = CoreFixture;

TEST_F(ZolmarAnalyticsTest, TagsCountOnAfterARestart)
{
    const int sample = Tags::GetTag(TAGS::DAPercent, -1);
    Tags::AddTag(TAGS::sessions, 1);
    Tags::AddTag(TAGS::tot_time, 1.25f);
    // The argument replaces ARG0 in the tag's name, giving unit_level_12. That is why the full
    // name can be read back through TAGS::ARG0 below.
    Tags::SetMaxTag(TAGS::unit_level_ARG0, 5, 12);
    Tags::ToggleTag(TAGS::rate_us);
    Tags::SetTag(TAGS::salecard_ARG0, "3;20;0", 0);
    Relaunch();

    Tags::AddTag(TAGS::sessions, 1);
    Tags::AddTag(TAGS::tot_time, 1.25f);
    // Lower than the stored 5, which therefore stays.
    Tags::SetMaxTag(TAGS::unit_level_ARG0, 3, 12);
    EXPECT_EQ(Tags::GetTag(TAGS::sessions, 0), 2);
    // 1.25 and 2.5 are exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(Tags::GetTag(TAGS::tot_time, 0.0f), 2.5f);
    EXPECT_EQ(Tags::GetTag(TAGS::ARG0, 0, "unit_level_12"), 5);
    EXPECT_EQ(Tags::GetTag(TAGS::rate_us, 0), 1);
    EXPECT_TRUE(Tags::GetTag(TAGS::rate_us, false));
    EXPECT_EQ(Tags::GetTag(TAGS::salecard_ARG0, "", 0), "3;20;0");
    EXPECT_EQ(Tags::GetTag(TAGS::DAPercent, -1), sample);
    EXPECT_FALSE(Preferences::HasKey("ZolmarAnalytics-Decipher"));
}

TEST_F(ZolmarAnalyticsTest, AChangeThatDoesNotFitIsLoggedAndDropped)
{
    const CapturedLog log;
    Tags::SetTag(TAGS::db_name, "text");
    EXPECT_TRUE(log.lines.empty());

    StartLogging(DebugMODE::DefaultDebug);
    // Text cannot be added to, compared or toggled, so these three changes leave it as it is. The
    // fourth fails the other way round, with text as the amount.
    Tags::AddTag(TAGS::db_name, 1);
    Tags::SetMaxTag(TAGS::db_name, 1);
    Tags::ToggleTag(TAGS::db_name);
    Tags::AddTag(TAGS::sessions, "one");

    EXPECT_EQ(Tags::GetTag(TAGS::db_name, ""), "text");
    for (const char* line : {"Add Tag Error : '", "Max Tag Error : ", "Toggle Tag Error : ", "Can not Add Tag Type : "})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(ZolmarAnalyticsTest, ADamagedTagReadsAsTheCallersDefault)
{
    Tags::SetTag(TAGS::sessions, "12abc");
    Tags::SetTag(TAGS::tot_time, "nan");
    Tags::SetTag(TAGS::rate_us, "yes");
    Tags::SetTag(TAGS::unit_level_ARG0, 1.5f, "Rare");
    Tags::SetTag(TAGS::DAPercent, "");
    Relaunch();
    StartLogging(DebugMODE::DefaultDebug);
    // A Percent of 1 is the lowest that still takes in a sampling number of 0, as the number has
    // to be below it.
    CommonDB::DeepAnalytics = {{"DA_a", "true", 1, "win_no", ">", "9"}};
    int fired = 0;
    Tags::RuleFired.connect([&](const DeepAnalytic&) { ++fired; });
    const CapturedLog log;

    EXPECT_EQ(Tags::GetTag(TAGS::sessions, 7), 7);
    EXPECT_EQ(Tags::GetTag(TAGS::tot_time, 0.5f), 0.5f);
    EXPECT_TRUE(Tags::GetTag(TAGS::rate_us, true));
    // A quest looks its tag up by name and meets the same damaged value, which counts as 0 there.
    EXPECT_EQ(QuestData{.Variable = "unit_level_Rare"}.CurrentValue(), 0);
    // The sampling number counts as 0, which every live rule takes in.
    Tags::SetTag(TAGS::win_no, 10);
    EXPECT_EQ(fired, 1);
    EXPECT_THAT(log.lines, testing::IsSupersetOf({
                               "Tag sessions : '12abc' is not a whole number. Default Value will be used Instead",
                               "Tag tot_time : 'nan' is not a number. Default Value will be used Instead",
                               "Tag rate_us : 'yes' is not true or false. Default Value will be used Instead",
                               "Tag unit_level_Rare : '1.5' is not a whole number. Default Value will be used Instead",
                               "Tag DAPercent : '' is not a whole number. Default Value will be used Instead",
                           }));
    EXPECT_FALSE(log.Contains("KXH##"));
}

TEST_F(ZolmarAnalyticsTest, ANumberOutsideWhatItsTagCanMeanReadsAsTheCallersDefault)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // The tag, what it holds, and what it reads as with the fallback 7 or 0.5.
    const std::tuple<TAGS, Tags::Value, Tags::Value> cases[] = {
        {TAGS::deck_no, 2, 2},
        {TAGS::deck_no, 3, 7},
        {TAGS::deck_no, kMost, 7},
        {TAGS::deck_no, -1, 7},
        {TAGS::DAPercent, 99, 99},
        {TAGS::DAPercent, 100, 7},
        {TAGS::gdpr_consent, -1, -1},
        {TAGS::gdpr_consent, 2, 7},
        {TAGS::sessions, kMost, kMost},
        {TAGS::win_no, std::numeric_limits<int>::min(), 7},
        {TAGS::music_volume, 1.0f, 1.0f},
        {TAGS::audio_volume, 1.5f, 0.5f},
        {TAGS::tot_time, -2.5f, 0.5f},
        // Only compared, so taken as it stands.
        {TAGS::wt_id, kMost, kMost},
        {TAGS::tut_steps, -1, -1},
    };
    StartLogging(DebugMODE::DefaultDebug);
    const CapturedLog log;
    for (const auto& [tag, stored, read] : cases) {
        // Storing does not check the range; the value is judged when it is read.
        Tags::SetTag(tag, stored);
        if (const int* whole = std::get_if<int>(&read))
            EXPECT_EQ(Tags::GetTag(tag, 7), *whole) << EnumName(tag) << " " << Document::TextOf(stored);
        else
            EXPECT_EQ(Tags::GetTag(tag, 0.5f), std::get<float>(read))
                << EnumName(tag) << " " << Document::TextOf(stored);
    }
    EXPECT_TRUE(log.Contains("Tag deck_no : '2147483647' lies outside 0 to 2. Default Value will be used Instead"));
    EXPECT_TRUE(log.Contains("Tag audio_volume : '1.5' lies outside 0 to 1. Default Value will be used Instead"));

    // After a restart too, and a change counts from none.
    Relaunch();
    EXPECT_EQ(Tags::GetTag(TAGS::win_no, 7), 7);
    // The tags still hold the last values from the table. The lowest int in win_no counts as none,
    // so adding 1 gives 1. The 100 in DAPercent does not beat 5, as it is out of range. The
    // sessions count is valid at the top of int and stays there instead of wrapping round.
    Tags::AddTag(TAGS::win_no, 1);
    Tags::SetMaxTag(TAGS::DAPercent, 5);
    Tags::AddTag(TAGS::sessions, 1);
    EXPECT_EQ(Tags::GetTag(TAGS::win_no, 7), 1);
    EXPECT_EQ(Tags::GetTag(TAGS::DAPercent, 7), 5);
    EXPECT_EQ(Tags::GetTag(TAGS::sessions, 7), kMost);
}

TEST_F(ZolmarAnalyticsTest, NothingIsLoggedOrCopiedPlainBeforeTheGameManagerComesUp)
{
    const auto logEveryWay = [] {
        const CapturedLog log;
        ZolmarDebug::Log("info");
        ZolmarDebug::Log("trace", DebugMODE::ExtendedDebug);
        ZolmarDebug::LogWarning("warning");
        ZolmarDebug::LogError("error");
        Tags::SetTag(TAGS::win_no, 1);
        return log.lines;
    };
    // Setting the mode alone is not enough: until StartLogging, nothing is logged and the readable
    // copy under the Decipher key is not written.
    Game::DebugMode = DebugMODE::ExtendedDebug;
    EXPECT_THAT(logEveryWay(), testing::IsEmpty());
    EXPECT_FALSE(Preferences::HasKey("ZolmarAnalytics-Decipher"));

    StartLogging(DebugMODE::DefaultDebug);
    // The trace line is missing because it asks for ExtendedDebug while the log runs at
    // DefaultDebug.
    EXPECT_THAT(logEveryWay(), testing::ElementsAre("info", "warning", "error", "SetTag: win_no=1"));
    EXPECT_TRUE(Preferences::HasKey("ZolmarAnalytics-Decipher"));
}

TEST_F(ZolmarAnalyticsTest, TheLogShowsTheValueAsItWasGiven)
{
    StartLogging(DebugMODE::DefaultDebug);
    const CapturedLog log;
    Tags::SetTag(TAGS::rate_us, true);
    Tags::SetTag(TAGS::tot_time, 2.5f);
    EXPECT_THAT(log.lines, testing::ElementsAre("SetTag: rate_us=True", "SetTag: tot_time=2.5"));
    // The log says True, but the tag reads back as the whole number 1.
    EXPECT_EQ(Tags::GetTag(TAGS::rate_us, 0), 1);
}

TEST_F(ZolmarAnalyticsTest, ARuleFiresWhenItIsLiveAndItsComparisonHolds)
{
    Tags::SetTag(TAGS::DAPercent, 49);
    // Marks the event DA_sent as already sent, which keeps its rule quiet in the table below.
    Preferences::SetInt("DA_sent", 1);
    int fired = 0;
    Tags::RuleFired.connect([&](const DeepAnalytic&) { ++fired; });

    // Each row holds a rule, the value given to win_no and the expected number of firings. With
    // the sampling number at 49, Percent 50 is live and 49 is not. The live flag must be exactly
    // "true", while a compared boolean ignores case. Fractions can be ordered but do not match
    // with ==, and text can be tested for equality but not ordered.
    const std::tuple<DeepAnalytic, Tags::Value, int> cases[] = {
        {{"DA_a", "true", 50, "win_no", ">", "9"}, 10, 1},
        {{"DA_a", "true", 49, "win_no", ">", "9"}, 10, 0},
        {{"DA_a", "True", 100, "win_no", ">", "9"}, 10, 0},
        {{"DA_sent", "true", 100, "win_no", ">", "9"}, 10, 0},
        {{"DA_a", "true", 100, "lose_no", ">", "9"}, 10, 0},
        {{"DA_a", "true", 100, "win_no", "!=", "many"}, 10, 0},
        {{"DA_a", "true", 100, "win_no", "==", "1.5"}, 1.5f, 0},
        {{"DA_a", "true", 100, "win_no", "<", "2"}, 1.5f, 1},
        {{"DA_a", "true", 100, "win_no", "==", "TRUE"}, true, 1},
        {{"DA_a", "true", 100, "win_no", ">", "a"}, "b", 0},
        {{"DA_a", "true", 100, "win_no", "!=", "a"}, "b", 1},
    };
    for (const auto& [rule, value, expected] : cases) {
        CommonDB::DeepAnalytics = {rule};
        // SetTag fires the rule before it returns, so the count is cleared first. DA_a fires in
        // four rows, so firing does not by itself mark an event as sent.
        fired = 0;
        Tags::SetTag(TAGS::win_no, value);
        EXPECT_EQ(fired, expected) << rule.Percent << " " << rule.EventCriteria << " " << rule.EventValue;
    }
}

} // namespace
