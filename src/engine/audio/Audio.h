#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct Voice;

enum class AudioOutput {
    /// The sound card; with none, the same as Silent.
    Device,
    Silent,
    /// Nothing is played aloud, and `Audio::Capture` returns the mix.
    Loopback,
};

/// The sound system. Sounds start, last and end the same whether or not anything can be heard.
class Audio {
public:
    static constexpr int kSampleRate = 44100;
    /// More sounds than this may be playing, but only the most important are heard.
    static constexpr int kMaxVoices = 32;

    static void Open(AudioOutput output);
    /// Ends every sound and sets the volumes back.
    static void Close();
    /// Once a frame, after everything has moved. Sound ignores the time scale.
    static void Update(float realSeconds);

    /// Plays a clip once, not positional, at `volume` times the interface volume.
    static void PlayInterfaceSound(std::string_view clip, float volume = 1, float pitch = 1);
    static inline float InterfaceVolume = 1;
    /// Scales everything that is heard.
    static inline float ListenerVolume = 1;

    static bool HasClip(std::string_view clip);
    /// In seconds; 0 for a clip that does not exist.
    static float ClipLength(std::string_view clip);

    /// The mix since the last call, as left and right samples in turn. Empty unless the output is Loopback.
    static std::vector<float> Capture();

private:
    friend class Sound;

    /// Plays the voice until it ends or its owner lets go of it.
    static void Follow(std::weak_ptr<Voice> voice);
};
