/*
 * Moves a voice through its delay and then its clip, one or the other in a frame.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

void Voice::Advance(float seconds)
{
    if (!begun) {
        begun = true;
    } else if (delay > 0) {
        delay -= seconds;
    } else {
        time += seconds * Pitch();
        if (playback->loop)
            time = std::fmod(time, clip->seconds);
        else
            finished = time >= clip->seconds;
    }
}

// The lower limit keeps time moving forward; NaN is caught first because clamp would let it
// through.
float Voice::Pitch() const
{
    constexpr float kLowest = 0.05f, kHighest = 4;
    return std::isnan(playback->pitch) ? 1 : std::clamp(playback->pitch, kLowest, kHighest);
}
