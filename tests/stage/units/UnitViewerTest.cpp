/*
 * Checks that what is seen of a unit follows the rules behind it. Tests drop cards into a running
 * battle, hurt or kill the controllers directly, let frames pass, and compare scene objects,
 * labels, animator states and effects with the controllers' values. Viewers may only watch, so one
 * test also compares the digests of battles played with and without them.
 */
#include <gmock/gmock.h>

#include "engine/animation/StateMachine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/labels/GUIHealthAndRank.h"
#include "stage/labels/GUIShowScore.h"
#include "stage/labels/UnitLabels.h"
#include "stage/units/HangarPreview.h"
#include "stage/units/ViewerTest.h"
#include "stage/units/soldiers/SoldierViewer.h"

namespace {

constexpr int kRifleSquad = 0, kSniper = 4, kBattleTank = 10, kGunship = 26, kGuardTower = 28;

std::vector<int> PlayableCards()
{
    std::vector<int> cards;
    for (const UnitData& card : CommonDB::AllUnits) {
        if (card.CanBePlayedInAction)
            cards.push_back(card.UID);
    }
    return cards;
}

// Damage is counted in hundredths of a health point: going from 250 to 100 takes (250 - 100) * 100
// = 15000. The target must not lie above the present health, or the damage would be negative.
void HurtDownTo(GameUnitController& unit, int health)
{
    unit.ApplyDamage((unit.Health - health) * 100);
}

class UnitViewerTest : public ViewerTest {
protected:
    /// Both sides drop every card, a second apart, and fight it out.
    std::vector<std::uint64_t> PlayEveryCard()
    {
        std::vector<std::uint64_t> digests;
        // The slot writes to a local vector by reference, so it has to be disconnected before the
        // function returns.
        sigc::connection recorder =
            Mission::StepCounted.connect([&] { digests.push_back(Mission::Rules.StateDigest()); });
        int delay = 0;
        for (int card : PlayableCards()) {
            delay += CommonDB::FramePerSec;
            // The remainder spreads the cards over three depths: card 0 goes to z = -63, card 1 to
            // 0 and card 2 to 63.
            Drop(card, Team::Player, {-120, 0, (card % 3 - 1) * 63}, delay);
            Drop(card, Team::Opponent, {120, 0, (card % 3 - 1) * 63}, delay);
        }
        EXPECT_TRUE(RunUntil([] { return Mission::TotFrames >= 2800; }, 400));
        recorder.disconnect();
        // The last frame may have taken several steps, so both lists are cut to the same length
        // before they are compared.
        digests.resize(2800);
        return digests;
    }
};

TEST_F(UnitViewerTest, EveryCardFightsTheSameWithViewersAtAnyFrameRateAsWithNone)
{
    const CapturedLog log;
    // Runs in the battle that the fixture's constructor has started, with viewers and at normal
    // speed.
    const std::vector<std::uint64_t> watched = PlayEveryCard();

    // Three times the game time in a frame is what 20 frames a second give.
    Time::SetScale(3);
    StartBattle(true);
    EXPECT_TRUE(PlayEveryCard() == watched);
    StartBattle(false);
    EXPECT_TRUE(PlayEveryCard() == watched);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(UnitViewerTest, TheDeadLeaveNoObjectAndNoLabelBehind)
{
    RunFrames(2);
    const int objects = Scene::ObjectCount();
    std::vector<GameUnitController*> units;
    for (int card : PlayableCards())
        units.push_back(&Drop(card));
    RunSeconds(1);
    for (GameUnitController* unit : units) {
        // The damage comes before the kill so that the units have been hurt, and not just removed,
        // when the leftovers are counted.
        unit->ApplyDamage(100);
        unit->Kill();
    }
    RunSeconds(15);

    EXPECT_EQ(Scene::ObjectCount(), objects);
    // Taking the whole pool without a gap works only if each dead unit has given its label back.
    for (int i = 0; i < UnitLabels::kPoolSize; ++i)
        ASSERT_TRUE(UnitLabels::Me->GetNewRank());
}

TEST_F(UnitViewerTest, AUnitGlidesBetweenStepsAndStandsStillInAStall)
{
    const GameUnitController& tank = Drop(kBattleTank, Team::Player, {0, 0, 63});
    RunSeconds(4);
    const SceneObject& object = ViewerOf(tank)->Object();
    for (int frame = 0; frame < 12; ++frame) {
        const float before = object.Position().x;
        RunFrames(1);
        // Speed10 is tenths of a unit per second and a second has 60 frames, hence the 600: a
        // value of 300 means 0.5 units a frame.
        EXPECT_NEAR(object.Position().x - before, static_cast<float>(tank.Speed10) / 600, 0.1f);
    }

    Mission::WaitFrames = 40;
    // Gives the glide time to reach the last position of the rules; from then on the object must
    // rest exactly there.
    RunFrames(5);
    for (int frame = 0; frame < 5; ++frame, RunFrames(1))
        EXPECT_FLOAT_EQ(object.Position().x, static_cast<float>(tank.Position10().x) * 0.1f);
}

TEST_F(UnitViewerTest, AUnitStillInTheAirLandsWhenTheBattleEnds)
{
    const GameUnitController& tank = Drop(kBattleTank, Team::Player, {}, BattleParams::StartUnitDelay);
    const SceneObject& skin = *ViewerOf(tank)->Object().Find("Skin");
    RunFrames(10);
    EXPECT_GT(skin.Position().y, 30);

    // Ends the battle while the skin is still above 30; the viewer must bring it down to exactly 0
    // regardless.
    Mission::FinishMission(Mission_ENDREASON::TimeUp);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(skin.Position().y, 0);
}

TEST_F(UnitViewerTest, SoldiersFallOneByOneAndALoneOneOnlyAtDeath)
{
    GameUnitController& squad = Drop(kRifleSquad);
    GameUnitController& sniper = Drop(kSniper);
    const int full = squad.MyDbUnitData->Health;
    // Pairs on both sides of each threshold, in falling order because HurtDownTo can only lower
    // health. With a full health of 200 they are 141 and 138 around 70 percent, then 71 and 68
    // around 35 percent, then 0.
    const std::pair<int, int> soldiersAtHealth[] = {
        {full * 70 / 100 + 1, 3}, {full * 69 / 100, 2}, {full * 35 / 100 + 1, 2}, {full * 34 / 100, 1}, {0, 0}};
    for (const auto& [health, soldiers] : soldiersAtHealth) {
        HurtDownTo(squad, health);
        EXPECT_EQ(ViewerOf<SoldierViewer>(squad)->SoldierCount(), soldiers) << health;
    }

    HurtDownTo(sniper, 1);
    EXPECT_EQ(ViewerOf<SoldierViewer>(sniper)->SoldierCount(), 1);
    HurtDownTo(sniper, 0);
    EXPECT_EQ(ViewerOf<SoldierViewer>(sniper)->SoldierCount(), 0);
}

TEST_F(UnitViewerTest, ASlowSoldierKeepsWalkingAndVaultsOverAShield)
{
    const GameUnitController& sniper = Drop(kSniper);
    const StateMachine& animator = *ViewerOf(sniper)->Object().GetInChildren<StateMachine>();
    std::vector<std::string> states;
    // Notes a state only when it differs from the last, so each stay appears once however many
    // frames it takes. The empty name at the front is what the animator reports before it enters
    // its first state.
    RunUntil([&] {
        if (states.empty() || states.back() != animator.CurrentState())
            states.emplace_back(animator.CurrentState());
        return sniper.Position().x > -200;
    });
    EXPECT_THAT(states, testing::ElementsAre("", "Stand Idle", "Walking", "Jump Over", "Walking"));
}

TEST_F(UnitViewerTest, AHelicopterDownedByEmpExplodesOnlyOnTheGround)
{
    GameUnitController& downed = Drop(kGunship);
    GameUnitController& shot = Drop(kGunship);
    RunSeconds(1);

    downed.DoEMP(40);
    RunFrames(10);
    // Ten frames after the EMP the gunship is still falling: no explosion yet, and the rotor is
    // still on it.
    EXPECT_EQ(bigExplosions, 0);
    EXPECT_TRUE(ViewerOf(downed)->Object().Find("main-rotor")->ActiveInHierarchy());
    EXPECT_TRUE(RunUntil([&] { return !ViewerOf(downed); }, 2));
    EXPECT_EQ(bigExplosions, 1);

    shot.Kill();
    // A gunship that is shot explodes twice, at once in the air (2) and again when it comes down
    // (3).
    EXPECT_EQ(bigExplosions, 2);
    EXPECT_TRUE(RunUntil([&] { return !ViewerOf(shot); }, 2));
    EXPECT_EQ(bigExplosions, 3);
}

TEST_F(UnitViewerTest, ACastleBurnsBelowAThirdAndShowsNoNumbers)
{
    CastleController& castle = *Mission::OppCastle;
    const SceneObject& fire = *ViewerOf(castle)->Object().Find("effFire");
    RunFrames(1);
    const std::size_t numbers = Scene::FindAll<GUIShowScore>().size();

    // 34 and 32 percent lie on either side of a third: with 1000 points, 340 must not burn and 320
    // must.
    HurtDownTo(castle, castle.MaxHealth * 34 / 100);
    EXPECT_FALSE(fire.ActiveSelf());
    HurtDownTo(castle, castle.MaxHealth * 32 / 100);
    EXPECT_TRUE(fire.ActiveSelf());
    EXPECT_EQ(Scene::FindAll<GUIShowScore>().size(), numbers);
}

TEST_F(UnitViewerTest, NumbersAreRoundedHalfToEvenAndGainsCarryAPlus)
{
    GameUnitController& tower = Drop(kGuardTower);
    RunFrames(1);
    // Takes the last entry of the search as the number shown most recently, so it depends on the
    // order in which FindAll lists them.
    const auto newest = [] { return Scene::FindAll<GUIShowScore>().back()->Object().GetInChildren<Label>()->Text(); };

    // 250 hundredths are 2.5 points, a tie that goes to the even 2; rounding away from zero would
    // show -3.
    tower.ApplyDamage(250);
    EXPECT_EQ(newest(), "-2");
    UnitLabels::Me->ShowGainScore(0, Vec3(0));
    EXPECT_EQ(newest(), "+0");
}

TEST_F(UnitViewerTest, AUnitBeyondThePoolWaitsForAFreeLabel)
{
    std::vector<GameUnitController*> towers;
    // The <= drops one tower more than there are labels, so the last one has to go without.
    for (int i = 0; i <= UnitLabels::kPoolSize; ++i)
        towers.push_back(&Drop(kGuardTower));
    RunFrames(5);
    towers.back()->ApplyDamage(100);
    EXPECT_FALSE(ViewerOf(*towers.back())->MyRank);

    // The death frees one label, and the waiting tower must pick it up within a frame, without
    // being hurt again.
    towers.front()->Kill();
    RunFrames(1);
    ASSERT_TRUE(ViewerOf(*towers.back())->MyRank);
    EXPECT_FALSE(ViewerOf(*towers.back())->MyRank->IconTimerSlice->Object().ActiveSelf());
}

TEST_F(UnitViewerTest, TheHangarShowsAnyCardAndGoesWithItsWidget)
{
    SceneObject& widget = Build("{include: units/hangar-preview}");
    RunFrames(2);
    // Counted before the first card is shown, so the final comparison covers all that showing and
    // replacing units has created.
    const int objects = Scene::ObjectCount();
    for (const UnitData& card : CommonDB::AllUnits) {
        widget.Get<HangarPreview>()->Show(card.UID);
        RunFrames(2);
        const bool showsUnit = Scene::Find("Hangar")->GetInChildren<GameUnitViewer>();
        EXPECT_EQ(showsUnit, card.UnitType != UnitType::None) << card.UID;
    }
    widget.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

} // namespace
