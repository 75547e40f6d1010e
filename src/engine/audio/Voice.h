#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/Playback.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Math.h"

/// How far one playing of a clip has come, which is followed whether or not it is heard.
struct Voice {
    /// Moves on by a frame's time. The frame in which the voice was started does not count, however long it took.
    void Advance(float seconds);
    float Pitch() const;

    std::uint64_t id = 0;
    const SoundClip* clip = nullptr;
    const Playback* playback = nullptr;
    std::function<Vec3()> position;
    float delay = 0;
    /// Seconds into the clip.
    float time = 0;
    bool begun = false;
    bool finished = false;
};
