/*
 * Poses the start banner from a single progress value. Init picks the title for the language,
 * clears the cue flags and rewinds to 0; each SetPercent then places both armies, the gears and
 * the title for that moment and lets GiveCues start the sounds that have come due. Init has to run
 * first, because it sets the title that SetPercent seeks in.
 */
#include "screens/battle/intro/GUIMissionActionStarting.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "core/language/GameDic.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "gui/motion/Placing.h"

REGISTER_COMPONENT(GUIMissionActionStarting);

namespace {

constexpr float kImpactAt = 0.2f, kPartingAt = 0.7f, kMusicAt = 0.8f;

} // namespace

void GUIMissionActionStarting::Init()
{
    _title = GameDic::Lang->EnumLang == EnumLangs::Fa ? AnimAttackFa : AnimAttackEn;
    for (AnimationPlayer* title : {AnimAttackFa, AnimAttackEn})
        SetActive(title, title == _title.Get());
    _title->Play("Start");
    // Speed 0 keeps the clip from running by itself, so that the Seek in SetPercent alone moves
    // it.
    _title->SetSpeed(0);

    firstAudioPlayed = impactAudioPlayed = secAudioPlayed = musicAudioPlayed = false;
    Effect->SetActive(false);
    SetPercent(0);
}

void GUIMissionActionStarting::SetPercent(float percent)
{
    _Percent = percent;
    // With a curve value of 0.5 and a y of 300 the player stands at 150, the opponent at -150, and
    // the gears turn to 150 degrees.
    const float offset = curvPosX(percent) * curvAdjust.y;
    SetLocalX(*wdgPlayer, offset);
    SetLocalX(*wdgOpponent, -offset);
    for (SceneObject* gear : Gears)
        gear->SetLocalEulerAngles({0, 0, offset});
    _title->Seek(percent);
    GiveCues();
}

void GUIMissionActionStarting::Bind(Binder& layout)
{
    layout.Link("wdgPlayer", wdgPlayer);
    layout.Link("wdgOpponent", wdgOpponent);
    layout.Link("Effect", Effect);
    layout.Link("Gears", Gears);
    layout.Link("AnimAttackFa", AnimAttackFa);
    layout.Link("AnimAttackEn", AnimAttackEn);
    layout.Link("AudSrc1", AudSrc1);
    layout.Link("AudSrc2", AudSrc2);
    layout.Link("AudSrc3", AudSrc3);
    layout.Field("curvPosX", curvPosX);
    layout.Field("curvAdjust", curvAdjust);
}

void GUIMissionActionStarting::GiveCues()
{
    // The flag is touched only once the moment has passed, so a cue is given once per Init. A jump
    // from 0.1 to 0.75 still gives both the impact and the parting.
    const auto justPassed = [this](float moment, bool& given) {
        return _Percent > moment && !std::exchange(given, true);
    };
    if (justPassed(0, firstAudioPlayed))
        AudSrc1->Play();
    if (justPassed(kImpactAt, impactAudioPlayed)) {
        AudSrc2->Play();
        Effect->SetActive(true);
    }
    if (justPassed(kPartingAt, secAudioPlayed))
        AudSrc3->Play();
    if (justPassed(kMusicAt, musicAudioPlayed))
        AudioManager::PlayMissionMusic();
}
