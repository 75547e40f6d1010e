#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AudioSource;

/// Plays the music and the interface's effects, and carries the listener. Without one, every operation is silent.
class AudioManager final : public Component {
public:
    void Init();

    static void UpdateAudioVolume();
    static void PlayMenuMusic();
    static void PlayMissionMusic();
    static void PlayVictoryMusic(float delay);
    static void PlayDefeatMusic();
    static void SetMusicPitch(float pitch);
    static void StopMusic();

    /// Replaces what the effect source was playing.
    static void PlaySound(std::string_view clip);
    static void PlayCoinSound();
    static void PutListenerOn(SceneObject& parent);

    static inline Ref<AudioManager> Me;
    static inline float MasterAduioVolume = 1;
    static inline float MasterMusicVolume = 1;
    /// Whether the current section wants silence; no answer while there is no section.
    static inline std::function<std::optional<bool>()> SectionIsSilent;
};
