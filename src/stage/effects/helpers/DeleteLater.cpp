/*
 * Books the destruction of its object as soon as it is enabled, then plays the audio source, if
 * there is one, at a random pitch and volume.
 */
#include "stage/effects/helpers/DeleteLater.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(DeleteLater);

void DeleteLater::Bind(Binder& layout)
{
    layout.Field("LifeTime", LifeTime);
}

void DeleteLater::OnEnable()
{
    Object().Destroy(LifeTime);
    if (auto* audio = Object().Get<AudioSource>()) {
        audio->pitch = Random::Range(0.8f, 1.2f);
        audio->volume = Random::Range(0.7f, 1.0f);
        audio->Play();
    }
}
