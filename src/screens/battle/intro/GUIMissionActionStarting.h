#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class AnimationPlayer;
class AudioSource;

/// The start banner: two armies slam together under a title, and part again. The countdown sets its progress.
class GUIMissionActionStarting final : public Component {
public:
    void Init();

    /// From 0 to 1.
    float Percent() const { return _Percent; }
    void SetPercent(float percent);

private:
    void Bind(Binder& layout) override;

    void GiveCues();

    Ref<SceneObject> wdgPlayer, wdgOpponent, Effect;
    std::vector<Ref<SceneObject>> Gears;
    Curve curvPosX;
    /// Its y scales the slide.
    Vec2 curvAdjust{1, 1};
    /// Each has a clip "Start" that is one second long.
    Ref<AnimationPlayer> AnimAttackFa, AnimAttackEn, _title;
    Ref<AudioSource> AudSrc1, AudSrc2, AudSrc3;

    float _Percent = 0;
    bool firstAudioPlayed = false, impactAudioPlayed = false, secAudioPlayed = false, musicAudioPlayed = false;
};
