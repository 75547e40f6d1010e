/*
 * Feeds altered copies of the built-in database text to the loader and checks what it accepts,
 * logs or refuses. A replacement section is put in front of the built-in text, so the loader finds
 * it first and takes the remaining sections from the original. Faults arrive as exceptions, which
 * FaultOf turns into text for comparison. The loaded tables are static, so values that a load has
 * set stay until another load or assignment changes them.
 */
#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"
#include "support/CoreFixture.h"

namespace {

using testing::HasSubstr;

class DatabaseLoadTest : public CoreFixture {
protected:
    /// The built-in text with other rows in one section.
    std::string With(const std::string& section, const std::string& rows) const
    {
        // The built-in section of the same name remains further down, shadowed by this one. The
        // caption line stands where the loader expects a heading, so the rows begin on the third
        // line.
        return "#" + section + "\ncaption\n" + rows + "\n" + builtIn;
    }

    std::string FirstRow(const std::string& section) const
    {
        const std::vector<std::string> lines = Split(builtIn, '\n');
        return CommonDB::DBFindSection({lines.begin(), lines.end()}, section).Rows[0];
    }

    // An empty result means that nothing was thrown. The return value of LoadInfo is ignored, so a
    // load that is turned down by the version check also gives an empty text.
    static std::string FaultOf(const std::string& text)
    {
        try {
            CommonDB::LoadInfo(text);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Deck and levels are lists joined by dashes and must be equally long: "0-1" with "1-1" gives
    // two cards at level 1.
    static std::string Mission(const std::string& deck, const std::string& levels, const std::string& chest = "1")
    {
        return "0,name,0,1,default,default,foe,0," + deck + "," + levels + ",0," + chest + ",1";
    }

    const std::string builtIn = DataFiles::ReadText("database.txt");
    CapturedLog log;
};

TEST_F(DatabaseLoadTest, HeadersMustMatchExactly)
{
    EXPECT_EQ(FaultOf(ReplaceAll(builtIn, "#Cards\n", "#Cards \n")), "Section: Cards Not Founded!");
    EXPECT_EQ(FaultOf(ReplaceAll(builtIn, "#Cards\n", "#cards\n")), "Section: Cards Not Founded!");
    // With Windows line ends the carriage return stays part of the header, so even the first
    // section looked for, Game Info, is not found. Blank lines, in contrast, do no harm.
    EXPECT_EQ(FaultOf(ReplaceAll(builtIn, "\n", "\r\n")), "Section: Game Info Not Founded!");
    EXPECT_EQ(FaultOf(""), "Section: Game Info Not Founded!");
    EXPECT_EQ(FaultOf(ReplaceAll(builtIn, "\n", "\n\n")), "");
    // This message lacks the "Section: " prefix of the others, so the random damage test has to
    // allow for it separately.
    EXPECT_EQ(FaultOf(With("Difficulty", "0,only one,0,1,0,1,1")), "Difficulty data mismatch");
}

TEST_F(DatabaseLoadTest, AFaultNamesItsSection)
{
    const std::string card = FirstRow("Cards");
    // Each pair is a section and the rows that replace its own. The ad row announces 2000000000
    // names but gives one, so the count cannot be relied on before the cells are checked.
    // Mission("0-1", "1") has two cards but one level, and Mission("0-99", "1-1") names a card
    // beyond the table. An empty text stands for a section without rows.
    const std::pair<std::string, std::string> faults[] = {
        // Rows that do not parse.
        {"Sale", "1,2,3,4,5"},
        {"Sale", ""},
        {"Battle Diff", "1,2,three,4,5"},
        {"Game Info", "name,id,1,1,1,no,false,false"},
        {"Kills", "a,b,c,d,e,f,g,h,i,j,k"},
        {"Leagues", "0,a,0,0,0\n \n1,b,0,5,0"},
        {"AD Config", "2000000000,Tapsell"},
        {"Default Client", "name,0,0,0,1,0-1-2-3-4-5-6-7-8"},
        {"Weekly Tournament", "3;60;1;1;1;1;5"},
        {"Weekly Tournament", "3;60;1;1;1;1;5;0.5\n0,1,a,b,c,0,1;2;3;true"},
        // Rows that parse, but would be indexed out of range.
        {"Cards", card},
        {"Default Client", "name,0,0,0,1,0-60"},
        {"Tutorial", Mission("0-99", "1-1")},
        {"MainCampaign", Mission("0-1", "1")},
        {"MainCampaign", Mission("0-x", "1-1")},
        {"MainCampaign", Mission("0", "1", "6")},
        {"DailyChallenge", Mission("0-1-2", "1-1-1")},
        {"Victory Chests", "0,-1,3,60"},
        {"Weekly Tournament", "3;60;1;1;1;9;5;0.5"},
        {"Spin Wheel", ReplaceAll(FirstRow("Spin Wheel"), "-2", "-3")},
        {"Card Levels", "0,1,1,1"},
        {"Chests", ""},
        {"Arenas", ""},
        {"AD Config", ""},
        {"Tip Of The Day", ""},
        {"WT AI Difficulty", ""},
    };
    // The space after the name ends it, so a longer section name that begins alike does not pass.
    for (const auto& [section, rows] : faults)
        EXPECT_THAT(FaultOf(With(section, rows)), HasSubstr("Section: " + section + " ")) << rows;

    // The added 7 alters the first cell of the first card while the number of rows stays the same.
    // The leading line break ties the replacement to the start of a row.
    EXPECT_THAT(FaultOf(ReplaceAll(builtIn, "\n" + card, "\n7" + card)), HasSubstr("Section: Cards "));
}

TEST_F(DatabaseLoadTest, RandomDamageLoadsOrNamesASection)
{
    for (int round = 0; round < 300; ++round) {
        // Each round starts from an undamaged copy, so one failure can be traced to a single
        // change at the printed position.
        std::string text = builtIn;
        const int at = Random::Range(0, static_cast<int>(text.size()));
        const std::array<const char*, 8> scraps{"", ",", "\n", "-", "#", "99999999999", "-1", "nan"};
        // Up to about a dozen characters give way to one scrap; the empty scrap is a plain
        // deletion. A count that runs past the end of the text is cut short by std::string.
        text.replace(at, Random::Range(0, 12), Random::Pick(scraps));
        EXPECT_THAT(FaultOf(text), testing::AnyOf("", HasSubstr("Section: "), "Difficulty data mismatch")) << at;
    }
}

TEST_F(DatabaseLoadTest, SurplusCellsAreLoggedAndTheRowIsRead)
{
    // The untouched text must load without a message, so that the two lines expected below can
    // come only from the changed rows.
    ASSERT_TRUE(CommonDB::LoadInfo(builtIn));
    EXPECT_THAT(log.lines, testing::IsEmpty());

    const std::string card = FirstRow("Cards");
    // The sale row has seven cells where six are read, and the sixth, " 6 ", still gives 6 despite
    // its spaces. The card row gains a surplus cell, and its unit type is misspelt in case, which
    // yields None instead of a fault.
    ASSERT_TRUE(CommonDB::LoadInfo(
        ReplaceAll(With("Sale", "1,2,3,4,5, 6 ,7"), card, ReplaceAll(card, "Soldier", "soldier") + ",new")));
    EXPECT_THAT(log.lines, testing::ElementsAre("Load Sale Data Problem", "Unit Data: Newer Version on Server"));
    EXPECT_EQ(SaleData::EpicGold, 6);
    EXPECT_EQ(CommonDB::AllUnits[0].UnitType, UnitType::None);
    EXPECT_EQ(CommonDB::AllUnits[0].Name, "Rifle Squad");
}

TEST_F(DatabaseLoadTest, VersionsGateTheLoadAndChooseTheAdSection)
{
    const int releasedInterstitialLevel = CommonDB::ADConfig().IntMinLevel;
    Game::Version = 4;
    // The text has no section but Game Info, so a result of false instead of an exception shows
    // that the version check ends the load before other sections are sought.
    EXPECT_FALSE(CommonDB::LoadInfo("#Game Info\ncaption\nname,id,5,5,5,true,false,false"));
    EXPECT_EQ(platform.Dialogs().size(), 1u);

    EXPECT_TRUE(CommonDB::LoadInfo(With("Game Info", "name,id,4,4,4,true,false,false")));
    EXPECT_EQ(CommonDB::ADConfig().IntMinLevel, releasedInterstitialLevel);
    EXPECT_EQ(Game::DebugMode, DebugMODE::NoDebug);

    // A release version of 3 makes build 4 a pre-release one: it gets the other ad settings, and
    // the pre-release switch now takes effect.
    EXPECT_TRUE(CommonDB::LoadInfo(With("Game Info", "name,id,3,3,3,true,false,false")));
    EXPECT_NE(CommonDB::ADConfig().IntMinLevel, releasedInterstitialLevel);
    EXPECT_EQ(Game::DebugMode, DebugMODE::DefaultDebug);
}

TEST_F(DatabaseLoadTest, ATestSwitchSetsTheDebugLevelToTheDefaultOne)
{
    using enum DebugMODE;
    // Cells: release version, the switch for pre-release builds, the switch for every build. This build is 1.
    const std::tuple<const char*, DebugMODE, DebugMODE> cases[] = {
        {"1,false,true", ExtendedDebug, DefaultDebug},   {"1,false,true", NoDebug, DefaultDebug},
        {"0,true,false", ExtendedDebug, DefaultDebug},   {"1,true,false", ExtendedDebug, ExtendedDebug},
        {"0,false,false", ExtendedDebug, ExtendedDebug},
    };
    for (const auto& [cells, before, after] : cases) {
        // The level outlives a load, so each case sets its own starting point. With release
        // version 0, build 1 counts as pre-release, and its switch moves even ExtendedDebug to
        // DefaultDebug; with release version 1 the same switch changes nothing.
        Game::DebugMode = before;
        ASSERT_TRUE(CommonDB::LoadInfo(With("Game Info", std::string("name,id,1,1,") + cells + ",false")));
        EXPECT_EQ(Game::DebugMode, after) << cells;
    }
}

TEST_F(DatabaseLoadTest, AdRowsHaveAHeadOfAnyLength)
{
    // The first cell tells how many ad system names follow, and later cells shift by that number.
    // The second row has 2, so AdMob and Unheard are the names, and the unknown one becomes None.
    // After Deema, the fourth cell, 5, is the gold amount and the sixth, 7, the money amount.
    ASSERT_TRUE(CommonDB::LoadInfo(With("AD Config", "0,true,1,None,2,3,4,5,6,7,1,1,9,8,false\n"
                                                     "2,AdMob,Unheard,false,1.5,Deema,2,3,4,5,6,7,2,0.25,0,8,TRUE")));
    const ADConfigData& config = CommonDB::ADConfig();
    EXPECT_THAT(config.ADSystems, testing::ElementsAre(ADSystem::AdMob, ADSystem::None));
    EXPECT_EQ(config.IntADSystem, ADSystem::Deema);
    EXPECT_EQ(config.VidGoldAmount, 5);
    EXPECT_EQ(config.VidMoneyAmount, 7);
    EXPECT_TRUE(config.ShowIntOnVictory);
    EXPECT_EQ(CommonDB::ChangeADMltplyrPerLevel, 0.25f);
}

TEST_F(DatabaseLoadTest, ExperimentsFallBackToTheCallersDefault)
{
    using enum ExperimentData::VALUES;
    // The cells after the name are the enabled flag, three values and a note. Value1 is a number,
    // Value2 is a word that cannot be read as one, and Value3 is empty, which is reported as
    // unknown instead of unparsable.
    ASSERT_TRUE(CommonDB::LoadInfo(With("Experiments", "Trial,false,3,yes,,note")));
    StartLogging(DebugMODE::DefaultDebug);

    EXPECT_EQ(CommonDB::Experiment("Trial", Value1, 0), 3);
    EXPECT_EQ(CommonDB::Experiment("Trial", Value2, 4), 4);
    EXPECT_EQ(CommonDB::Experiment("Trial", Value3, 0.5f), 0.5f);
    EXPECT_FALSE(CommonDB::ExperimentEnabled("Other"));
    EXPECT_THAT(log.lines, testing::ElementsAre("Unable To Parse Value: Trial Value2, defValue Used Instead",
                                                "Unknown Experiment Value: Trial Value3, defValue Used Instead",
                                                "Unknown Experiment Value: Other Enabled, defValue Used Instead"));
}

} // namespace
