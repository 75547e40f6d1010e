/*
 * Plays a clip for a scene object by handing its own Playback fields to a Sound. The voice reads
 * those fields as it plays, so a change of volume or pitch is heard at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::Bind(Binder& layout)
{
    layout.Field("clip", clip);
    layout.Field("volume", volume);
    layout.Field("pitch", pitch);
    layout.Field("loop", loop);
    layout.Field("spatialBlend", spatialBlend);
    layout.Field("minDistance", minDistance);
    layout.Field("maxDistance", maxDistance);
    layout.Field("priority", priority);
    layout.Field("playOnStart", playOnStart);
    // An empty clip is accepted, since Play can be given a name later.
    if (!clip.empty() && !Audio::HasClip(clip))
        layout.Fail("there is no sound named " + clip);
}

void AudioSource::Play()
{
    PlayDelayed(0);
}

void AudioSource::Play(std::string_view newClip)
{
    // The name is kept even if the source is switched off and nothing starts.
    clip = newClip;
    Play();
}

void AudioSource::PlayDelayed(float realSeconds)
{
    if (!Enabled() || !Object().ActiveInHierarchy())
        return;
    // Capturing this is sound because _sound is a member and ends with the source.
    const auto position = [this] { return Object().Position(); };
    _sound.Start(*this, position, realSeconds);
}

void AudioSource::Stop()
{
    _sound.Stop();
}

bool AudioSource::IsPlaying() const
{
    return _sound.IsPlaying();
}

void AudioSource::OnEnable()
{
    if (playOnStart)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}
