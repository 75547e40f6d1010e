/*
 * Shows the remaining time of a battle and counts down its last seconds with large numbers. Update
 * refreshes the small clock, while the large numbers follow the mission's steps through
 * StepCounted.
 */
#include "screens/battle/display/BattleClock.h"

#include <algorithm>

#include "battle/Mission.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/motion/GUIOpacity.h"
#include "gui/motion/GUIPos.h"

REGISTER_COMPONENT(BattleClock);

namespace {

constexpr int kStepsPerSecond = CommonDB::FramePerSec;

} // namespace

void BattleClock::Bind(Binder& layout)
{
    layout.Link("lblTimer", lblTimer);
    layout.Link("finalSeconds", _lblFinalSecs);
    layout.Field("urgentColor", _urgentColor);
    // Eleven labels, for example, are numbered from 10 down to 0 in list order.
    for (auto number = std::ssize(_lblFinalSecs); Label * label : _lblFinalSecs)
        label->SetText(std::to_string(--number));
    Listen(Mission::StepCounted, [this] { CountFinalSecond(); });
}

void BattleClock::HideFinalSeconds()
{
    for (Label* label : _lblFinalSecs)
        SetActive(label, false);
}

void BattleClock::Update()
{
    const int seconds = std::max(Mission::MaxFrames - Mission::TotFrames, 0) / kStepsPerSecond;
    // The text is rewritten only when the second changes; the initial -1 makes the first update
    // write it.
    if (std::exchange(_secondsShown, seconds) == seconds)
        return;
    lblTimer->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
    lblTimer->SetColor(seconds < std::ssize(_lblFinalSecs) ? _urgentColor : Color::White());
}

void BattleClock::CountFinalSecond()
{
    // With 11 labels, 10 steps a second and 1800 steps in all, the count starts at step 1690 with
    // label 0 and ends at step 1790 with label 10.
    const auto firstStep = Mission::MaxFrames - std::ssize(_lblFinalSecs) * kStepsPerSecond;
    const int step = Mission::TotFrames;
    if (step < firstStep || step >= Mission::MaxFrames || step % kStepsPerSecond != 0)
        return;
    const SceneObject& number = _lblFinalSecs[(step - firstStep) / kStepsPerSecond]->Object();
    number.Get<GUIPos>()->Show();
    number.Get<GUIOpacity>()->Show();
    Audio::PlayInterfaceSound("countdown");
}
