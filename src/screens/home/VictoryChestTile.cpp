/*
 * Runs the victory chest through its cycle: a rest until vicchest_end_time, then counting wins up
 * to the rung's VictoryCount, then ready for a tap. The tap starts the next rest, clears the wins
 * and moves to the next rung, going back to the first after the last. UpdateVictoryChest works out
 * the display from these player values, while FlyStars adds the stars and the bar's effect.
 */
#include "screens/home/VictoryChestTile.h"

#include <algorithm>
#include <array>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/collectables/MovingStar.h"
#include "screens/chests/GUIOpeningChest.h"

REGISTER_COMPONENT(VictoryChestTile);

namespace {

constexpr int kMaxSteps = 30;
/// The length that the step marks share. Each is drawn at half its width.
constexpr float kStepsLength = 135;
constexpr int kStarCount = 3;
constexpr float kBetweenStars = 0.4f, kArrivalCheckInterval = 0.1f;

// Clamps a stored number that the table has no rung for. The table must hold at least one rung, or
// the clamp's bounds would cross.
int CurrentRung()
{
    return std::clamp(Game::Client.vicchest_no, 0, CommonDB::VicChests.Count() - 1);
}

bool IsReady()
{
    return !VictoryChestTile::IsCoolingDown() &&
           Game::Client.vicchest_winno >= CommonDB::VicChests[CurrentRung()].VictoryCount;
}

} // namespace

bool VictoryChestTile::IsCoolingDown()
{
    return Game::Client.vicchest_end_time > Game::CurrentTimeRough();
}

void VictoryChestTile::UpdateVictoryChest()
{
    const VicChestData& rung = CommonDB::VicChests[CurrentRung()];
    const bool isCounting = !IsCoolingDown() && !IsReady();
    ShowChest(CommonDB::Chests[rung.ChestUID]);
    ShowCountdown(Game::Client.vicchest_end_time);
    ShowReady(IsReady());
    SetActive(prgVictoryChestWinNo, isCounting);
    // While counting, the effect is left alone, so that it stays lit once FlyStars has turned it
    // on.
    if (isCounting)
        ShowProgress(std::max(Game::Client.vicchest_winno, 0), rung.VictoryCount);
    else
        SetActive(effVictoryPrg, false);
}

Routine VictoryChestTile::FlyStars()
{
    std::array<Ref<MovingStar>, kStarCount> stars;
    for (Ref<MovingStar>& star : stars) {
        star = &CloneOf(*SampleMovingStar);
        star->Object().Rotate({0, 0, static_cast<float>(Random::Range(-90, 90))});
        co_await Seconds{kBetweenStars};
    }
    // A star's Ref gives null once the star is gone, and the flight ends when all three do. With
    // three waits of 0.4 seconds above, the first check comes about 1.2 seconds after the start.
    for (bool anyFlying = true; anyFlying;) {
        anyFlying = std::ranges::any_of(stars, &Ref<MovingStar>::Get);
        co_await Seconds{kArrivalCheckInterval};
    }
    SetActive(effVictoryPrg, true);
}

void VictoryChestTile::btnVictoryChest_Clicked()
{
    if (!IsReady())
        return;
    const VicChestData& rung = CommonDB::VicChests[CurrentRung()];
    GameClient& player = Game::Client;
    player.vicchest_end_time = Game::CurrentTimeRough() + rung.TimeToNextChest;
    player.vicchest_winno = 0;
    // The rung was looked up before this change, so the opening below still pays the chest just
    // earned. With five rungs, number 4 wraps to 0.
    player.vicchest_no = (CurrentRung() + 1) % CommonDB::VicChests.Count();
    GUIOpeningChest::StartOpening(rung.ChestUID, -1, OpenChestReason::VictoryChest);
}

void VictoryChestTile::Bind(Binder& layout)
{
    TimedChestTile::Bind(layout);
    layout.Link("prgVictoryChestWinNo", prgVictoryChestWinNo);
    layout.Link("lblVictoryChestWinNo", lblVictoryChestWinNo);
    layout.Link("effVictoryPrg", effVictoryPrg);
    layout.Link("SampleMovingStar", SampleMovingStar);
    layout.Link("samplePrgStepVicChest", samplePrgStepVicChest);
    layout.OnClick("btnVictoryChest", &VictoryChestTile::btnVictoryChest_Clicked);
}

void VictoryChestTile::Awake()
{
    TimedChestTile::Awake();
    for (int i = 0; i < kMaxSteps; ++i)
        _prgSteps.push_back(&CloneOf(*samplePrgStepVicChest));
}

void VictoryChestTile::OnEnable()
{
    SetActive(effVictoryPrg, false);
}

void VictoryChestTile::ShowProgress(int wins, int winsNeeded)
{
    // At least 1, as it divides below. Five wins give steps of 27, so the marks sit at 0, 27, 54,
    // 81 and 108 from the sample.
    const auto steps = static_cast<float>(std::max(winsNeeded, 1));
    const float stepLength = kStepsLength / steps;
    const Vec3 start = samplePrgStepVicChest->Object().LocalPosition();
    for (int i = 0; i < kMaxSteps; ++i) {
        Widget& mark = *_prgSteps[i];
        SetActive(&mark, i < winsNeeded);
        mark.Object().SetLocalPosition(start + kRight * (stepLength * i));
        // For a step of 27 the width is 56, drawn as 28: one unit over, so neighbouring marks meet
        // without a gap.
        mark.SetWidth(2.0f * RoundToInt(stepLength) + 2);
    }
    prgVictoryChestWinNo->SetValue(wins / steps);
    lblVictoryChestWinNo->SetText(Format("{0} / {1}", wins, winsNeeded));
}
