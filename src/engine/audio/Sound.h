#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Playback.h"
#include "engine/base/Math.h"

struct Voice;

/// Owns one playing of a clip, which ends at the latest when this is destroyed.
class Sound {
public:
    Sound() = default;
    Sound(const Sound&) = delete;

    /// `playback` and `position` are read every frame, so they must outlive the sound.
    void Start(const Playback& playback, std::function<Vec3()> position, float delay);
    void Stop();
    bool IsPlaying() const;

private:
    std::shared_ptr<Voice> _voice;
};
