#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// Plays its object's sound some time after it is enabled.
class PlaySoundLater final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    float delay = 1;
    Ref<AudioSource> _audio;
};
