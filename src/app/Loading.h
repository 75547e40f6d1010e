#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Sprite;

/// The boot scene: the logo, a ring that fades in and the intro sound, until the interface has loaded.
class Loading final : public Component {
private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    Ref<Sprite> loadingRing;
    /// Seconds.
    float audioDelay = 0, loadDelay = 0;
    Ref<AudioSource> _sound;
};
