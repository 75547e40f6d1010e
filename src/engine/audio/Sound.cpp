/*
 * Starts a sound by making a Voice that it owns and Audio only watches, so letting go of the voice
 * is what ends it.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

void Sound::Start(const Playback& playback, std::function<Vec3()> position, float delay)
{
    // Counted up before use, so the first id is 1; the mixer takes 0 for a free channel.
    static std::uint64_t lastId = 0;

    Stop();
    if (playback.clip.empty())
        return;
    const SoundClip* clip = SoundClip::Find(playback.clip);
    if (!clip) {
        Log::Error("There is no sound named " + playback.clip);
        return;
    }
    _voice = std::make_shared<Voice>(Voice{++lastId, clip, &playback, std::move(position), delay});
    Audio::Follow(_voice);
}

void Sound::Stop()
{
    _voice.reset();
}

bool Sound::IsPlaying() const
{
    return _voice && !_voice->finished;
}
