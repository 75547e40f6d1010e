#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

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
    /// The listener and the music follow the object from now on, but outlive it.
    static void PutListenerOn(SceneObject& place);

    static inline Ref<AudioManager> Me;
    static inline float MasterAduioVolume = 1;
    static inline float MasterMusicVolume = 1;
    /// Whether the current section wants silence; no answer while there is no section.
    static inline std::function<std::optional<bool>()> SectionIsSilent;

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void LateUpdate() override;
    void PlayMusic(const std::string& clip, float volume, bool loop, float delay = 0);

    float GUIVolume = 0.8f;
    std::string MenuMusicClip, VictoryMusicClip, LoseMusicClip;
    std::vector<std::string> BackgroundMusicClips;
    std::string clipCoin;
    float menuMusicVolume = 1, missionMusicVolume = 1;

    Ref<SceneObject> listener, _listenerPlace;
    Ref<AudioSource> audBackgroundMusic, audEffect;
};
