/*
 * Applies the smooth edges, frame rate and button volume settings afresh each frame, so a changed
 * control takes effect without any signal.
 */
#include "screens/system/settings/SettingEffects.h"

#include "core/settings/GameSettings.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SettingEffects);

void SettingEffects::Bind(Binder& layout)
{
    layout.Link("FrameRate", FrameRate);
}

void SettingEffects::Start()
{
    // Kept as the base for scaling: 0.8 at half volume gives 0.4 every frame, whereas scaling the
    // current value would shrink it each time.
    _fullInterfaceVolume = Audio::InterfaceVolume;
}

void SettingEffects::Update()
{
    const GameSettings& settings = *GameSettings::Me;
    Renderer::SetAntiAliasing(settings.StateValue("smooth_edges") != 0);
    FrameRate->SetActive(settings.StateValue("show_frame_rate") != 0);
    Audio::InterfaceVolume = _fullInterfaceVolume * Clamp01(settings.SliderValue("button_volume"));
}
