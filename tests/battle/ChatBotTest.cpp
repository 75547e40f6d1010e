/*
 * Checks when the computer player's chat bot speaks and which line it picks. BuildBot writes
 * settings that make the chosen situations certain and the others impossible, StartBattle resets
 * the battle and then the bot, and NextLine waits for a message on the bot's signal. The tests
 * move the battle's clock or its units between calls to see which situation applies.
 */
#include "battle/ai/ChatBot.h"

#include <gmock/gmock.h>

#include "battle/Mission.h"
#include "engine/base/Format.h"
#include "support/CoreFixture.h"

namespace {

// The values index the names in BuildBot and double as chat ids, so both lists must keep the same
// order.
enum Line { Stronger, Weaker, PlayerFell, BotFell, Opening, Closing };

class ChatBotTest : public CoreFixture {
protected:
    ~ChatBotTest() override { Mission::ResetState(); }

    /// A bot that speaks at every check at which one of these situations applies.
    void BuildBot(std::initializer_list<Line> certain, int canChat = 1)
    {
        const char* names[] = {"PowerDiffUp", "PowerDiffDown", "PlayerPowerJumpDown", "AIPowerJumpDown",
                               "StartGame",   "EndGame",       "LateStart",           "RandomChat"};
        std::string settings = Format("CheckInterval: 5, CanChat: {0}, ChatProbability: 1", canChat);
        // A listed situation gets MinMax 1 and the others 0; for Opening this writes StartGame
        // with MinMax 1 and ChatIds [4].
        for (int line = 0; line < 8; ++line)
            settings +=
                Format(", {0}: {{MinMax: {1}, ChatIds: [{2}]}}", names[line], std::ranges::count(certain, line), line);
        // The state machine and the AI manager are switched off, so that no drops by the AI
        // disturb the powers the bot compares.
        SceneObject& object = Build("{include: battle/ai-player, active: true, StateMachine: {enabled: false}, "
                                    "AIManager: {enabled: false}, ChatBot: {" +
                                    settings + "}}");
        bot = object.Get<ChatBot>();
        bot->Listen(ChatBot::LineToSend, [this](int id) { said.push_back(id); });
    }

    void StartBattle(OperationKind kind)
    {
        Mission::OppKind = kind;
        Mission::OpponentId = "bot-7";
        Mission::ResetBattle();
        bot->ResetFromDB();
    }

    /// -1 when the bot stays silent.
    int NextLine()
    {
        said.clear();
        // Longer than the check interval of 5, so at least one check falls within the wait.
        return RunUntil([this] { return !said.empty(); }, 8) ? said[0] : -1;
    }

    ChatBot* bot = nullptr;
    std::vector<int> said;
};

} // namespace

TEST_F(ChatBotTest, IsSilentOfflineAndSpeaksAgainInTheNextOnlineBattle)
{
    BuildBot({Stronger, Opening, Closing});
    StartBattle(OperationKind::MainCampaign);
    EXPECT_EQ(NextLine(), -1);

    StartBattle(OperationKind::QuickBattle);
    EXPECT_EQ(NextLine(), Opening);
    Mission::TotFrames = 400;
    EXPECT_EQ(NextLine(), -1);
    Mission::TotFrames = Mission::MaxFrames - 399;
    EXPECT_EQ(NextLine(), Closing);
    // The clock still stands in the closing stretch, so this also shows that being stronger comes
    // before the closing line.
    Mission::SpawnMovingUnit(8, 0, Team::Opponent, 1, {}, false);
    EXPECT_EQ(NextLine(), Stronger);
}

TEST_F(ChatBotTest, RemembersThePowersOfItsLastCheck)
{
    BuildBot({PlayerFell});
    StartBattle(OperationKind::QuickBattle);
    Mission::SpawnMovingUnit(8, 0, Team::Player, 1, {}, false);
    EXPECT_EQ(NextLine(), -1);

    // Only the battle is reset, not the bot. It still remembers the power with the player's unit
    // on the field and sees it drop; the check after that compares with the new, lower power and
    // stays silent.
    Mission::ResetBattle();
    EXPECT_EQ(NextLine(), PlayerFell);
    EXPECT_EQ(NextLine(), -1);
}

TEST_F(ChatBotTest, ABotThatCannotChatNeverDoes)
{
    BuildBot({Opening}, 0);
    StartBattle(OperationKind::QuickBattle);
    EXPECT_EQ(NextLine(), -1);
}
