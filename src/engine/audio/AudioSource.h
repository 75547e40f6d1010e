#pragma once

#include <string_view>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time from its object's position, and stops when the object is switched off.
class AudioSource final : public Component, public Playback {
public:
    /// Plays whenever the source is enabled.
    bool playOnStart = false;

    /// Starts `clip` from its beginning, in place of what was playing.
    void Play();
    void Play(std::string_view newClip);
    void PlayDelayed(float realSeconds);
    void Stop();
    /// True from the call that starts it, through any delay, to its end.
    bool IsPlaying() const;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

    Sound _sound;
};
