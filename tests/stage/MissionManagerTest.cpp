/*
 * Plays battles through the mission manager and checks the countdown, card drops, crates, castle
 * lights, repeatability, leftovers and sound. Tests call Prepare to stand before the countdown or
 * Begin to skip it, let frames or seconds pass, and then read the static state that Mission, Game
 * and MissionManager share. The manager outlives a single battle, so several tests start another
 * one in the same body to show that nothing of the last carries over.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "battle/ai/AIManager.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Quad.h"
#include "stage/StageTest.h"
#include "stage/effects/SpecialEffectManager.h"
#include "stage/units/buildings/CastleViewer.h"
#include "stage/world/BonusObject.h"
#include "support/Loudness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRifleSquad = 0, kBattleTank = 10, kGuardTower = 28;

class MissionManagerTest : public StageTest {
protected:
    /// Both sides bring that many cards, two a second, into the middle of the field.
    static void SendCards(int count)
    {
        // The counter doubles as the card's UID, so SendCards(43) brings cards 0 to 42.
        // Multiplying before halving keeps the half seconds of odd cards: card 3 starts 3 *
        // FramePerSec / 2 frames after card 0.
        for (int card = 0; card < count; ++card) {
            const int lane = card % Battlefield::kLaneCount;
            const int start = Mission::TotFrames + 1 + card * CommonDB::FramePerSec / 2;
            for (const Team team : {Team::Player, Team::Opponent}) {
                const IntVec3 point{Mission::Rules.IsLeft(team) ? -150 : 150, 0, Mission::Field().LaneZ(lane)};
                Mission::Rules.SpawnMovingUnit(card, start, team, lane, point, true);
            }
        }
    }

    /// What the signal carries, for as long as the battle object lives.
    template <class T>
    std::shared_ptr<std::vector<std::decay_t<T>>> Record(Signal<T>& signal)
    {
        // The slot shares ownership of the vector because it lives on with the manager after the
        // test's own pointer is gone. Decaying the type stores copies even when the signal passes
        // references.
        auto values = std::make_shared<std::vector<std::decay_t<T>>>();
        manager->Listen(signal, [values](T value) { values->push_back(value); });
        return values;
    }

    // Puts a card in hand without a drag. The 2 is the slot number that CardPlayed reports once
    // the card is accepted.
    static void Hold(int cardUid, bool canSpawn, int lane = 0)
    {
        MissionManager::MovingCard = {&CommonDB::AllUnits[cardUid], 2, canSpawn, lane};
    }

    bool IsShown(std::string_view path) { return manager->Object().Find(path)->ActiveInHierarchy(); }
};

TEST_F(MissionManagerTest, TheCountdownWaitsForBothSidesAndTakes150Frames)
{
    const auto progress = Record(MissionManager::CountdownAdvanced);
    int charges = 0;
    manager->Listen(MissionManager::ActionBegan, [&] { ++charges; });
    Prepare();
    // Prepare marks the opponent as ready, so the flag can only be cleared after it, and before a
    // frame runs.
    Mission::OpponentReady = false;
    RunSeconds(1);
    EXPECT_THAT(*progress, IsEmpty());

    Mission::OpponentReady = true;
    ASSERT_TRUE(RunUntil([] { return Game::GameState == GameSTATE::MissionAction; }, 3));
    ASSERT_EQ(progress->size(), 150U);
    EXPECT_EQ(progress->front(), 0);
    // Progress goes out before it is complete: 150 values from 0 to 149 * 0.00667 = 0.994, and 1
    // is not among them.
    EXPECT_FLOAT_EQ(progress->back(), 149 * 0.00667f);
    EXPECT_EQ(charges, 1);
}

TEST_F(MissionManagerTest, ABattleThatEndsOrRestartsDuringTheCountdownIsNotCharged)
{
    int charges = 0;
    manager->Listen(MissionManager::ActionBegan, [&] { ++charges; });
    Prepare();
    RunSeconds(1);
    Mission::FinishMission(Mission_ENDREASON::OpponentTimeOut);
    // Longer than what remained of the countdown, so one that kept running would have overwritten
    // the ending state by now.
    RunSeconds(3);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionEnding);

    Prepare();
    RunSeconds(1);
    // Restarts in the middle of a countdown. The campaign starts none by itself, so a charge in
    // the next four seconds could only come from the battle before.
    Prepare(true, OperationKind::MainCampaign);
    RunSeconds(4);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionStarting) << "a campaign's script starts the countdown";
    EXPECT_EQ(charges, 0);
}

TEST_F(MissionManagerTest, TheTutorialOpensOnItsCutSceneAndOnlyABotGetsTheAI)
{
    Prepare(true, OperationKind::Tutorial);
    RunSeconds(4);
    EXPECT_EQ(Game::GameState, GameSTATE::MissionStarting);
    EXPECT_THAT(Camera::Running(), ElementsAre(manager->cutSceneCam.Get()));
    EXPECT_TRUE(manager->AIPlayer->IsRunning());

    // A quick battle against a person, on the same manager, must stop the AI and give the picture
    // back to the mission camera.
    Prepare();
    EXPECT_THAT(Camera::Running(), ElementsAre(MissionManager::MissionCam->Cam.Get()));
    EXPECT_FALSE(manager->AIPlayer->IsRunning());
}

TEST_F(MissionManagerTest, AHeldCardLightsTheOwnSlotsAndIsPaidOnlyWhenItCanSpawn)
{
    const auto playedSlots = Record(MissionManager::CardPlayed);
    // As a guest the player owns the right half, so only that half's tower area may light up for a
    // tower card.
    Begin(false);
    Hold(kGuardTower, false);
    RunFrames(1);
    EXPECT_TRUE(IsShown("RightHalf/towerArea"));
    EXPECT_FALSE(IsShown("LeftHalf/towerArea") || IsShown("RightHalf/buildArea") || IsShown("bombArea"));
    EXPECT_EQ(manager->TowerPosesPlayer.front()->Position(), ToWorld(Mission::Field().Right.TowerPoses.front()));

    const int score = Mission::MissionScore;
    MissionManager::DropCard();
    EXPECT_EQ(Mission::MissionScore, score);
    EXPECT_THAT(*playedSlots, IsEmpty());
    // The rules may still refuse a card that the drag let go.
    Hold(kGuardTower, true, Battlefield::kLaneCount);
    // kLaneCount is one past the last lane, so this drop is refused although canSpawn is true.
    // Neither payment nor CardPlayed may come before the rules have accepted the card.
    MissionManager::DropCard();
    EXPECT_EQ(Mission::MissionScore, score);
    EXPECT_THAT(*playedSlots, IsEmpty());

    Hold(kGuardTower, true);
    manager->HighlightLane(0);
    // Both coordinates are ties, which tells the ways of rounding apart: half to even gives 104
    // and 250, cutting off would give 103, and half up 251.
    manager->spawnIndicator->SetPosition({103.5f, 0, 250.5f});
    MissionManager::DropCard();
    EXPECT_EQ(Mission::MissionScore, score - CommonDB::AllUnits[kGuardTower].CardCost);
    EXPECT_EQ(Mission::PlayerMovingUnits.back()->Position(), (IntVec3{104, 0, 250}));
    EXPECT_THAT(*playedSlots, ElementsAre(2));
    RunFrames(1);
    EXPECT_FALSE(IsShown("RightHalf/towerArea"));
    EXPECT_FALSE(manager->Object().Find("wayLines")->GetInChildren<Quad>()->Enabled());

    Hold(kGuardTower, true);
    RunFrames(1);
    // No frame runs between this call and the check, so ending the battle must itself drop the
    // card and darken the area.
    Mission::FinishMission(Mission_ENDREASON::TimeUp);
    EXPECT_FALSE(IsShown("RightHalf/towerArea") || MissionManager::HasMovingCard());
}

TEST_F(MissionManagerTest, ACastleIsLitWhileItsUnitsAreBehindTheLine)
{
    const auto lights = [] {
        std::vector<float> intensities;
        for (const CastleViewer* castle : Scene::FindAll<CastleViewer>())
            intensities.push_back(castle->lightIntensity);
        return intensities;
    };
    Begin();
    const GameUnitController& tank = Place(kBattleTank, Team::Player, -450);
    RunFrames(2);
    EXPECT_THAT(lights(), ElementsAre(1, 0));
    // Stops as soon as the tank has left its peace, with no extra frame, so the light has to be
    // out by that same moment.
    ASSERT_TRUE(RunUntil([&] { return !tank.InPeace; }));
    EXPECT_THAT(lights(), ElementsAre(0, 0));
}

TEST_F(MissionManagerTest, ACrateLandsAndItsWorthIsLeftToWhoeverCarriesIt)
{
    const auto earnings = Record(MissionManager::Earned);
    Begin();
    // The last line expects the very same score seconds later, so these are cleared before the
    // score is noted.
    Mission::MissionAddScore = Mission::BonusFrames = 0;
    const int score = Mission::MissionScore;
    Mission::Rules.Crates().InstantiatedBonusObject({0, 150, 0});
    // A Ref turns false when the crate is destroyed, which the wait below relies on; a plain
    // pointer would dangle.
    const Ref<SceneObject> crate = &Scene::FindAll<BonusObject>().at(0)->Object();
    // The two waits bracket the landing: the parachute is still there after 4.8 seconds and gone
    // after 5.3.
    RunSeconds(4.8f);
    EXPECT_NE(crate->Find("Parachute"), nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(crate->Position().y, 0);
    EXPECT_EQ(crate->Find("Parachute"), nullptr);

    const IntVec3 spot = ToIntVec3(crate->Position());
    Place(kRifleSquad, Team::Player, spot.x - 20, spot.z);
    ASSERT_TRUE(RunUntil([&] { return !crate; }, 3));
    ASSERT_EQ(earnings->size(), 1U);
    EXPECT_EQ(earnings->front().Amount, BattleParams::BonusScore);
    // The crate's worth is only announced through Earned; the stage must not add it to the score
    // as well.
    EXPECT_EQ(Mission::MissionScore, score);
}

TEST_F(MissionManagerTest, TheWholeStageAtAnyFrameRateAndFromEitherSideLeavesTheDigestsAlone)
{
    constexpr std::size_t kSteps = 1400;
    std::vector<std::uint64_t> digests;
    manager->Listen(Mission::StepCounted, [&] { digests.push_back(Mission::Rules.StateDigest()); });
    // Plays one battle and hands over its digests, one for each step. A frame may take several
    // steps and overshoot, so the list is cut to kSteps, and the exchange leaves it empty for the
    // next run. The limit on tries ends a battle that has stopped stepping.
    const auto play = [&](bool asHost, const Action& advance) {
        Begin(asHost);
        SendCards(43);
        for (int tries = 0; digests.size() < kSteps && tries < 5000; ++tries)
            advance();
        EXPECT_GE(digests.size(), kSteps);
        digests.resize(kSteps);
        return std::exchange(digests, {});
    };
    // Gives both sides the same player data, so that changing between host and guest does not
    // change what the rules are fed.
    Game::Opponent = Game::Client;

    // The reference run has neither listener nor frames. The listener is removed in here because
    // Begin runs inside play, before the first advance.
    const auto unseen = play(true, [] {
        Mission::Rules.SetListener(nullptr);
        Mission::StepBattle();
    });
    EXPECT_TRUE(play(true, [this] { RunFrames(1); }) == unseen);
    // Three times the game time in a frame is what 20 frames a second give.
    Time::SetScale(3);
    EXPECT_TRUE(play(false, [this] { RunFrames(1); }) == unseen);
}

TEST_F(MissionManagerTest, TwentyBattlesLeaveNoObjectsAndNoMemoryBehind)
{
    constexpr std::size_t kSlack = 16 * 1024;
    Time::SetScale(10);
    const auto fight = [this](bool asHost) {
        Begin(asHost);
        SendCards(43);
        RunUntil([] { return Mission::TotFrames > 900; });
        Mission::FinishMission(Mission_ENDREASON::PlayerWon);
        // The battle object is kept across scenes, so loading the base removes the arena but
        // leaves the manager, which is only switched off.
        Scene::Load("MainBase");
        manager->Object().SetActive(false);
        RunFrames(2);
    };
    // One battle from each side comes before the measurement, so that what is loaded once and kept
    // does not count as a leak.
    fight(true);
    fight(false);
    const int objects = Scene::ObjectCount();
    const std::size_t bytes = mallinfo2().uordblks;

    for (int battle = 2; battle < 20; ++battle)
        fight(battle % 2 == 0);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    // Eighteen battles share 16384 bytes, about 910 each, so losing a single kilobyte per battle
    // (18432) already fails.
    EXPECT_LT(mallinfo2().uordblks, bytes + kSlack);
}

TEST_F(MissionManagerTest, AShotAndTheMusicAreHeard)
{
    Audio::Open(AudioOutput::Loopback);
    Scene::Instantiate("services/audio").KeepAcrossScenes();
    Scene::FindAll<AudioManager>().at(0)->Init();
    AudioManager::StopMusic();
    const auto listen = [this](float seconds) {
        // Throws away what was recorded so far, so that only the coming seconds are measured.
        Audio::Capture();
        RunSeconds(seconds);
        return Loudness(Audio::Capture());
    };
    Begin(false);
    EXPECT_LT(listen(1).Both(), Loudness::kFloor);

    // The guest looks along -z, so +x is on the left.
    SpecialEffectManager::ShowEffect(SPEffects::RifleMuzzle, {CameraX() + 250, 20, 0});
    const Loudness shot = listen(0.3f);
    EXPECT_GT(shot.left, 0.003f);
    EXPECT_GT(shot.left, shot.right * 1.2f);

    // Lets the shot fade to silence first; otherwise its tail could pass for the music.
    RunSeconds(2);
    EXPECT_LT(listen(0.5f).Both(), Loudness::kFloor);
    AudioManager::PlayMissionMusic();
    EXPECT_GT(listen(2).Both(), 0.003f);
}

} // namespace
