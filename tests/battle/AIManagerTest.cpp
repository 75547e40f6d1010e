/*
 * Lets the computer player fight battles and checks how they end, when it saves or spends its
 * score and what it does with a card that is refused. The fixture creates the AI from its
 * blueprint, and a Conductor steps the battle on each fixed update. Fight prepares the opponent's
 * deck and takes the game past the countdown; after that the tests run the clock, or call
 * AI_FindCard and AI_DropCard in turn. Score and drop count are static, while the hand belongs to
 * the AI object.
 */
#include "battle/ai/AIManager.h"

#include <algorithm>
#include <memory>

#include "battle/MissionFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"

using enum Mission_ENDREASON;

namespace {

/// Stands in for the stage, which is a layer above.
class Conductor final : public Component {
    void FixedUpdate() override { Mission::StepBattle(); }
};

class AIBattle : public MissionFixture {
protected:
    AIBattle() : ai(*Scene::Instantiate("battle/ai-player").Get<AIManager>())
    {
        // A fixed seed and a fixed step keep the battles alike from run to run, which the outcomes
        // expected below rely on.
        Random::Seed(1);
        Time::SetFixedStep(1.0f / CommonDB::FramePerSec);
        Scene::Create("Conductor").Add<Conductor>();
    }

    void Fight(const std::string& deck, float difficulty)
    {
        // The order matters: the row has to be filled before Begin reads the decks from it, and
        // the AI is reset only once the battle exists. The state changes to MissionAction last, so
        // that the countdown can be checked for drops.
        MissionData& mission = CommonDB::MainCampaign[0];
        mission.OppDeck = deck;
        mission.OppUnitUpgrades = "1-1-1-1-1-1-1-1";
        Mission::Diff = difficulty;
        Begin(OperationKind::MainCampaign);
        ai.ResetFromDB();
        RunSeconds(2.5f);
        EXPECT_EQ(AIManager::DroppedCardsCount, 0) << "during the countdown";
        Game::GameState = GameSTATE::MissionAction;
    }

    static bool IsOver() { return Game::GameState == GameSTATE::MissionEnding; }

    AIManager& ai;
};

/// The last unit that the battle set up.
struct NewUnits final : BattleListener {
    // Shares ownership, so the unit can still be examined if the battle lets go of it.
    void OnUnitCreated(const std::shared_ptr<GameUnitController>& unit) override { last = unit; }
    std::shared_ptr<GameUnitController> last;
};

} // namespace

TEST_F(AIBattle, BeatsAPlayerWhoDoesNothingAndThenStops)
{
    Fight("0-1-8-9-2-28-25-36", 1);
    ASSERT_TRUE(RunUntil(IsOver, 200));
    EXPECT_EQ(Mission::EndReason, OpponentWon);
    EXPECT_TRUE(Mission::PlayerCastle->IsDead);

    RunSeconds(1);
    const int drops = AIManager::DroppedCardsCount;
    // Gives the AI plenty to spend, so that a lack of score cannot be why it drops nothing more.
    AIManager::MissionScore = 3000;
    RunSeconds(10);
    EXPECT_EQ(AIManager::DroppedCardsCount, drops);
}

TEST_F(AIBattle, LosesToAPlayerWithFarMoreIncome)
{
    Fight("0-8", 0.3f);
    int drops = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Cards take turns in the order 0, 9, 2, 1 and lanes in the order 0, 1, 2. The counter
            // moves on only when a drop is tried, so a card that is still too dear is waited for,
            // not skipped.
            const UnitData& card = CommonDB::AllUnits[std::array{0, 9, 2, 1}[drops % 4]];
            if (Mission::MissionScore >= card.CardCost)
                Mission::DropPlayerCard(card.UID, drops++ % 3, {});
            return IsOver();
        },
        200));
    EXPECT_EQ(Mission::EndReason, PlayerWon);
    EXPECT_GT(AIManager::DroppedCardsCount, 0);
}

TEST_F(AIBattle, KeepsBuildingsInHandOnceItsSlotsAreFullAndDrawsOnTime)
{
    Fight("28", 1);
    ASSERT_TRUE(RunUntil(IsOver, 200));
    EXPECT_EQ(Mission::EndReason, TimeUp);
    // With a single card in the deck, each drop takes up one tower slot, so the number of drops
    // must stop at the number of slots.
    EXPECT_EQ(AIManager::DroppedCardsCount, std::ssize(Mission::Field().Right.TowerPoses));
    EXPECT_TRUE(Mission::Rules.FreeSlots(Team::Opponent, UnitType::Tower).empty());
}

TEST_F(AIBattle, EarnsByItsDifficultyEvenWhileTheBattleIsStalled)
{
    Fight("40", 0.5f);
    Mission::WaitFrames = 1000;
    RunSeconds(1);
    EXPECT_EQ(Mission::TotFrames, 0);
    // Half of everything arrives at difficulty 0.5, both the opening score and the 40 additions,
    // although the battle itself has not advanced by a frame.
    EXPECT_NEAR(AIManager::MissionScore, 0.5 * (BattleParams::InitScore + 40 * BattleParams::AddScore), 2);
}

TEST_F(AIBattle, SavesUpLessWhenItsCastleIsFalling)
{
    Fight("0", 1);
    ASSERT_TRUE(RunUntil([&] { return ai.CurStateName() == "Wait For Min Score"; }));
    // High enough to hold back every drop for two seconds. Once the castle is down to 30 percent
    // of its health, the AI must settle for less and play one card.
    ai.MinCardScore = 2900;
    RunSeconds(2);
    EXPECT_EQ(AIManager::DroppedCardsCount, 0);
    Mission::OppCastle->Health = Mission::OppCastle->MaxHealth * 3 / 10;
    RunSeconds(1);
    EXPECT_EQ(AIManager::DroppedCardsCount, 1);
}

TEST_F(AIBattle, KeepsWhatItWasSavingUpOnceItsCastleHasFallen)
{
    Fight("0", 1);
    ASSERT_TRUE(RunUntil([&] { return ai.CurStateName() == "Wait For Min Score"; }));
    ai.MinCardScore = 2900;
    // Damage counts in hundredths of a health point, so this takes exactly what the castle has
    // left.
    Mission::OppCastle->ApplyDamage(Mission::OppCastle->Health * 100);
    RunSeconds(2);
    EXPECT_EQ(Mission::EndReason, PlayerWon);
    EXPECT_EQ(AIManager::DroppedCardsCount, 0);
}

TEST_F(AIBattle, AimsABombWhereThePlayersFrontStoodWhenItChoseTheCard)
{
    Fight("36", 1);
    ai.Fuzziness = 0;
    AIManager::MissionScore = BattleParams::MaxScore;
    Mission::OppCastle->Health = Mission::OppCastle->MaxHealth / 4;
    const int squad = CommonDB::SoldierRifleUID;
    Mission::SpawnMovingUnit(squad, Mission::TotFrames + 1, Team::Player, 0, {-100, 0, 0}, true);
    ai.AI_FindCard();
    // This squad arrives between choosing and dropping, 400 further forward than the first. A bomb
    // that lands near -100 shows that AI_FindCard settled the target and AI_DropCard did not look
    // again.
    Mission::SpawnMovingUnit(squad, Mission::TotFrames + 1, Team::Player, 2, {300, 0, 0}, true);

    NewUnits created;
    Mission::Rules.SetListener(&created);
    ai.AI_DropCard();
    // Comes before the assertion, which leaves the test on failure and would otherwise let the
    // rules keep a pointer to a local object.
    Mission::Rules.SetListener(nullptr);
    ASSERT_TRUE(created.last);
    EXPECT_EQ(created.last->Type(), UnitType::Bomb);
    EXPECT_NEAR(created.last->Position().x, -100, 30);
}

TEST_F(AIBattle, PaysForNoCardThatTheBattleRefusesAndKeepsItInHand)
{
    constexpr int kShapeless = 43; // a row without a unit
    CommonDB::AllUnits[kShapeless].MyAIType = AIType::AH;
    // A role and a price that 1000 can cover make the card one that the AI may choose, so only the
    // battle's refusal is left to stop it.
    CommonDB::AllUnits[kShapeless].CardCost = 500;
    Fight("43-0", 1);
    ai.Fuzziness = 0;
    AIManager::MissionScore = 1000;
    ASSERT_TRUE(std::ranges::count(ai.myDeck.bottomCards, kShapeless) > 0);
    // Playing a card changes both the hand and the queue, so both are compared, order included.
    const ActionDeck before = ai.myDeck;

    ai.AI_FindCard();
    ai.AI_DropCard();
    EXPECT_EQ(AIManager::MissionScore, 1000);
    EXPECT_EQ(AIManager::DroppedCardsCount, 0);
    EXPECT_EQ(ai.myDeck.bottomCards, before.bottomCards);
    EXPECT_EQ(ai.myDeck.nextCards, before.nextCards);
}
