/*
 * Keeps the enabled listeners in the order they were enabled, so when the newest is disabled the
 * one before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AudioListener);

namespace {

std::vector<AudioListener*> enabledListeners;

} // namespace

AudioListener* AudioListener::Current()
{
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::OnEnable()
{
    enabledListeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(enabledListeners, this);
}
