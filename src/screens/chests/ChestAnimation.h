#pragma once

#include <string>

#include "engine/scene/Component.h"

class AnimationPlayer;
class AudioSource;
class Sprite;

/// A chest won in battle drops onto the home screen and leaps to the slots.
class ChestAnimation final : public Component {
public:
    void Play();

    /// Raised as the chest reaches the slots, which may now show it.
    Signal<> Arrived;
    Ref<Sprite> iconChest;

private:
    void Bind(Binder& layout) override;

    // The clip's events.
    void Intro();
    void UpdateChestSlots();

    std::string clipStart, clipEnd;
    Ref<AnimationPlayer> _myAnimation;
    Ref<AudioSource> _audMain;
};
