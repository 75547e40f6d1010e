/*
 * Hands the delay to the audio source on every enabling, so it needs no timer of its own.
 */
#include "stage/effects/helpers/PlaySoundLater.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PlaySoundLater);

void PlaySoundLater::Bind(Binder& layout)
{
    layout.Field("delay", delay);
    layout.Sibling(_audio);
}

void PlaySoundLater::OnEnable()
{
    _audio->PlayDelayed(delay);
}
