/*
 * Checks the parser for mission scripts on small samples, then runs it over every script that
 * ships with the campaign. Parsing skips words it does not know, but stops at a known command with
 * bad arguments, keeping the commands before it and the text of the faulty line.
 */
#include "services/career/MissionScript.h"

#include <gtest/gtest.h>

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/storage/DataFiles.h"
#include "support/CoreFixture.h"

using Kind = ScriptCommand::Kind;

TEST(MissionScriptTest, ReadsCommandsPastBracketsBlanksAndUnknownWords)
{
    // Command words are case-sensitive, so "wait,9" is skipped like SPAWN. Four commands remain,
    // and the dialogue key loses the blanks around it.
    const MissionScript script = MissionScript::Parse(
        "CHECKPOINT,2\r\n\n  (WAIT,2.5)  \n()\nwait,9\nSPAWN,tank\nDIALOG,any,Girl,Welldone, %cheer% \nWAIT_WIN");

    EXPECT_FALSE(script.faultyLine);
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_EQ(script.commands[0].checkpoint, 2);
    EXPECT_EQ(script.commands[1].seconds, 2.5f);
    EXPECT_EQ(script.commands[2].voice, VOICE::Welldone);
    EXPECT_EQ(script.commands[2].key, "%cheer%");
    EXPECT_EQ(script.commands[3].kind, Kind::WaitWin);
}

TEST(MissionScriptTest, EndsAtAMalformedLine)
{
    // "1.5" fails because a checkpoint is a whole number. " None" fails because blanks before a
    // voice are not removed, unlike those around a key.
    for (const char* line : {"WAIT,soon", "WAIT", "CHECKPOINT,1.5", "DIALOG,0,Boy,None,key", "DIALOG,0,Girl, None,key",
                             "DIALOG,0,Girl,None"}) {
        const MissionScript script = MissionScript::Parse(Format("WAIT,1\n{0}\nWAIT,2", line));
        // Only WAIT,1 survives: nothing after the faulty line is read.
        EXPECT_EQ(script.commands.size(), 1u) << line;
        EXPECT_EQ(script.faultyLine, line);
    }
}

class CampaignScriptsTest : public CoreFixture {};

TEST_F(CampaignScriptsTest, EveryMissionHasAScriptWhoseLinesAllHaveTexts)
{
    const auto files = DataFiles::Load("missions/scripts")
                           .Require("Missions")
                           .Require("careerMissionsData")
                           .As<std::vector<std::string>>();
    EXPECT_EQ(files.size(), CommonDB::MainCampaign.size());
    for (const std::string& file : files) {
        const MissionScript script = MissionScript::Parse(DataFiles::ReadText(file));
        EXPECT_FALSE(script.faultyLine) << file;
        for (const ScriptCommand& command : script.commands) {
            if (command.kind == Kind::Dialog) {
                // A lookup that gives back its own key is taken to mean that the text is missing.
                EXPECT_NE(GameDic::missionScript(command.key), command.key) << file;
            }
        }
    }
}
