/*
 * Plays a chosen set of voices on a fixed number of OpenAL sources, with one shared buffer for
 * each clip. Each frame the caller first prepares the clips, which decodes them once, and then
 * passes the voices to Play, which matches them to channels by id. A loopback mixer makes samples
 * only when Render asks for them, and they pile up until TakeRendered.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/platform/QuietStandardError.h"

namespace {

/// Decoding a clip longer than this many seconds would hold up a frame.
constexpr float kLongClip = 5;

// May run on a background thread, which works because the current OpenAL context holds for the
// whole process. A file that can't be read gives an empty buffer, heard as silence.
ALuint Load(const SoundClip& clip)
{
    const std::vector<std::int16_t> samples = clip.Decode();
    const ALenum format = clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, samples.data(), std::span(samples).size_bytes(), clip.sampleRate);
    return buffer;
}

// Applied every frame, so changes to the playback are heard while it plays. A pan of 0.5 puts the
// source at (0.5, 0, -0.87), 30 degrees to the right of straight ahead. OpenAL places only mono
// buffers this way; stereo ones keep their own two sides.
void Adjust(ALuint source, const HeardVoice& heard)
{
    alSourcef(source, AL_GAIN, heard.gain);
    alSourcef(source, AL_PITCH, heard.voice->Pitch());
    alSourcei(source, AL_LOOPING, heard.voice->playback->loop);
    // Distance is already in the gain, so the source only moves on a unit arc before the ears.
    alSource3f(source, AL_POSITION, heard.pan, 0, -std::sqrt(1 - heard.pan * heard.pan));
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice()
{
    // Without a sound card, each driver that is tried complains at length.
    const QuietStandardError quiet;
    return Open(alcOpenDevice(nullptr), false);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback()
{
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), true);
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the mixer's
// destructor.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, bool loopback)
{
    if (!device)
        return nullptr;
    // The limiter keeps a dozen explosions at once from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback has no hardware to take a format from. Stereo floats are what Render makes room
    // for.
    if (loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::kSampleRate});
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT});
        attributes.insert(attributes.end(), {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads attribute pairs up to this zero.
    attributes.push_back(0);

    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(device, context, loopback));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
    : _device(device), _context(context), _loopback(loopback), _channels(Audio::kMaxVoices)
{
    // Sources belong to the current context, so this must come before they are generated.
    alcMakeContextCurrent(_context);
    // Falloff has already lowered the gain; a distance model could lower it twice.
    alDistanceModel(AL_NONE);
    for (Channel& channel : _channels)
        alGenSources(1, &channel.source);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// Getting a buffer waits for any decoding still under way, so no thread is using the context when
// it is destroyed.
Mixer::~Mixer()
{
    for (const Channel& channel : _channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer.get());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// The first call starts the decoding. A clip of 3 seconds is decoded on the spot, while one of 90
// returns false until its thread is done. A loopback always waits, so its mix doesn't depend on
// thread timing.
bool Mixer::Prepare(const SoundClip& clip)
{
    std::shared_future<ALuint>& buffer = _buffers[&clip];
    if (!buffer.valid()) {
        const bool background = !_loopback && clip.seconds > kLongClip;
        buffer = std::async(background ? std::launch::async : std::launch::deferred, Load, std::cref(clip));
        // A deferred task runs only when waited for; without this it would never become ready.
        if (!background)
            buffer.wait();
    }
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Mixer::Play(std::span<const HeardVoice> voices)
{
    // Channels are freed before new voices look for one, so a full set can be exchanged in a
    // single call.
    for (Channel& channel : _channels) {
        const auto isOnChannel = [&](const HeardVoice& heard) { return heard.voice->id == channel.voiceId; };
        if (channel.voiceId && std::ranges::none_of(voices, isOnChannel)) {
            alSourceStop(channel.source);
            channel.voiceId = 0;
        }
    }
    for (const HeardVoice& heard : voices) {
        const Voice& voice = *heard.voice;
        if (auto own = std::ranges::find(_channels, voice.id, &Channel::voiceId); own != _channels.end()) {
            Adjust(own->source, heard);
        } else if (auto free = std::ranges::find(_channels, 0u, &Channel::voiceId); free != _channels.end()) {
            free->voiceId = voice.id;
            alSourcei(free->source, AL_BUFFER, _buffers.at(voice.clip).get());
            // A voice that was out of earshot or crowded out comes back where it would have been
            // by now, not at its beginning.
            alSourcef(free->source, AL_SEC_OFFSET, voice.time);
            Adjust(free->source, heard);
            alSourcePlay(free->source);
        }
    }
}

void Mixer::Render(float seconds)
{
    if (!_loopback)
        return;
    // A sixtieth of a second is 735 frames, which take 1470 floats, left and right.
    const int frames = RoundToInt(seconds * Audio::kSampleRate);
    const std::size_t start = _rendered.size();
    _rendered.resize(start + 2 * frames);
    if (frames > 0)
        alcRenderSamplesSOFT(_device, _rendered.data() + start, frames);
}

std::vector<float> Mixer::TakeRendered()
{
    return std::exchange(_rendered, {});
}
