#pragma once

#include <string>

/// How a sound is played. Everything but the clip can be changed while it plays.
struct Playback {
    /// A file of assets/sounds, without its extension. Empty plays nothing.
    std::string clip;
    /// Heard as 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// 0 is the same everywhere, 1 is fully positional.
    float spatialBlend = 0;
    /// A positional sound fades linearly, from full at the first distance to nothing at the second.
    float minDistance = 500;
    float maxDistance = 650;
    /// When voices run out the highest priority is heard, and among equals the loudest.
    int priority = 0;
};
