#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/audio/Voice.h"

/// A voice as it reaches the listener.
struct HeardVoice {
    const Voice* voice;
    float gain;
    /// From -1, left, to 1, right.
    float pan;
};

/// An OpenAL device with a fixed number of channels.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> OpenDevice();
    /// A mixer that plays into memory, as far as `Render` asks.
    static std::unique_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// False while a long clip is still being decoded in the background.
    bool Prepare(const SoundClip& clip);
    /// Makes the channels play exactly these voices, whose clips are prepared. A new one joins at its own time.
    void Play(std::span<const HeardVoice> voices);

    /// Mixes the next stretch of a loopback; does nothing on a sound card.
    void Render(float seconds);
    std::vector<float> TakeRendered();

private:
    struct Channel {
        unsigned source = 0;
        /// 0 when free.
        std::uint64_t voiceId = 0;
    };

    Mixer(ALCdevice* device, ALCcontext* context, bool loopback);
    static std::unique_ptr<Mixer> Open(ALCdevice* device, bool loopback);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    std::vector<Channel> _channels;
    std::map<const SoundClip*, std::shared_future<unsigned>> _buffers;
    std::vector<float> _rendered;
};
