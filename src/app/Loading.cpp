/*
 * Sets two timers at the start, one for the sound and one that shows the ring and begins loading
 * the GUI scene, while each frame raises the ring's alpha.
 */
#include "app/Loading.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(Loading);

void Loading::Bind(Binder& layout)
{
    layout.Link("loadingRing", loadingRing);
    layout.Field("audioDelay", audioDelay);
    layout.Field("loadDelay", loadDelay);
    layout.Sibling(_sound);
}

void Loading::Start()
{
    Platform::Current().KeepScreenAwake();
    loadingRing->SetAlpha(0);
    Invoke(audioDelay, [this] { _sound->Play(); });
    Invoke(loadDelay, [this] {
        SetActive(loadingRing, true);
        Scene::LoadAsync("GUI");
    });
}

void Loading::Update()
{
    // Closes a share of the remaining gap: with frames of 0.1 seconds, alpha goes from 0 to 0.1
    // and then 0.19.
    loadingRing->SetAlpha(Lerp(loadingRing->Alpha(), 1.0f, Time::Delta()));
}
