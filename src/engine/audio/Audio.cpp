/*
 * Keeps a list of all voices that were started and, once a frame, moves each on, works out its
 * gain and pan at the listener, and gives the most important to the mixer. Voices advance by the
 * time passed to Update, not by what the device has played, so they also run out with no mixer
 * open. The list holds weak references: a Sound that lets go of its voice drops out at the next
 * Update.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <tuple>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

// Voices at or below this gain take up no channel, but their time still runs on.
constexpr float kInaudible = 0.001f;
/// Above the battle, so that a tap is always answered.
constexpr int kInterfacePriority = 1;
/// A sound at right angles to the listener comes from 30 degrees, where a stereo speaker stands.
constexpr float kWidestPan = 0.5f;

// The sound's voice points at the playback, so the two live side by side, and in a std::list,
// whose elements keep their address when others come and go.
struct InterfaceSound {
    Playback playback;
    Sound sound;
};

struct Ears {
    Vec3 position{0};
    Vec3 right = kRight;
};

// Null means silence: voices are still advanced, but nothing is mixed.
std::unique_ptr<Mixer> mixer;
std::vector<std::weak_ptr<Voice>> voices;
std::list<InterfaceSound> interfaceSounds;
// Kept between frames only to reuse its memory. Its raw voice pointers are good just for the
// Update that filled it.
std::vector<HeardVoice> heardVoices;

Ears CurrentEars()
{
    const AudioListener* listener = AudioListener::Current();
    return listener ? Ears{listener->Object().Position(), listener->Object().Right()} : Ears{};
}

// With distances 500 and 650, a sound at 600 gets 50 / 150, about 0.33. When both distances are
// equal, one of the early returns is taken first, so there is no division by zero.
float Falloff(const Playback& playback, float distance)
{
    if (distance <= playback.minDistance)
        return 1;
    if (distance >= playback.maxDistance)
        return 0;
    return (playback.maxDistance - distance) / (playback.maxDistance - playback.minDistance);
}

// The blend mixes flat and positional sound: at 0.5, a sound beyond maxDistance keeps half its
// gain. Position is asked for only when the blend is above 0, which is why interface sounds can go
// without one.
HeardVoice Hear(const Voice& voice, const Ears& ears)
{
    const Playback& playback = *voice.playback;
    HeardVoice heard{&voice, Clamp01(playback.volume) * Clamp01(Audio::ListenerVolume), 0};
    if (const float blend = Clamp01(playback.spatialBlend); blend > 0) {
        const Vec3 offset = voice.position() - ears.position;
        const float distance = glm::length(offset);
        heard.gain *= Lerp(1.0f, Falloff(playback, distance), blend);
        // The dot product over the distance is the cosine of the angle to the right ear, so pan
        // stays within half of -1 to 1. A sound exactly at the ears has no direction and stays in
        // the middle.
        if (distance > 0)
            heard.pan = blend * kWidestPan * glm::dot(offset, ears.right) / distance;
    }
    return heard;
}

void KeepMostImportant(std::vector<HeardVoice>& heard)
{
    if (heard.size() <= Audio::kMaxVoices)
        return;
    // Among equals the newest wins: its attack matters more than an older sound's tail.
    const auto importance = [](const HeardVoice& one) {
        return std::tuple(one.voice->playback->priority, one.gain, one.voice->id);
    };
    // This only splits the list at the limit and leaves both parts unsorted. Priority is compared
    // before gain, so priority 1 at gain 0.1 beats priority 0 at gain 1.
    std::ranges::nth_element(heard, heard.begin() + Audio::kMaxVoices, std::greater{}, importance);
    heard.resize(Audio::kMaxVoices);
}

} // namespace

void Audio::Open(AudioOutput output)
{
    // The old mixer has to go first: its destructor clears the current OpenAL context, which would
    // otherwise be the new mixer's.
    mixer.reset();
    if (output == AudioOutput::Silent)
        return;
    mixer = output == AudioOutput::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback();
    if (!mixer)
        Log::Warning("No sound device: playing in silence");
}

void Audio::Close()
{
    // Owners may still hold these voices, so they are marked finished for IsPlaying to turn false.
    for (const std::weak_ptr<Voice>& followed : voices) {
        if (const auto voice = followed.lock())
            voice->finished = true;
    }
    voices.clear();
    interfaceSounds.clear();
    mixer.reset();
    InterfaceVolume = ListenerVolume = 1;
}

void Audio::Update(float realSeconds)
{
    // Mixes the time that has passed with the channels as the last frame left them, before they
    // change.
    if (mixer)
        mixer->Render(realSeconds);

    const Ears ears = CurrentEars();
    heardVoices.clear();
    for (const std::weak_ptr<Voice>& followed : voices) {
        const auto voice = followed.lock();
        // Music waits for its samples rather than lose its first beat.
        if (!voice || (mixer && !mixer->Prepare(*voice->clip)))
            continue;
        voice->Advance(realSeconds);
        if (!mixer || voice->finished || voice->delay > 0)
            continue;
        if (const HeardVoice heard = Hear(*voice, ears); heard.gain > kInaudible)
            heardVoices.push_back(heard);
    }
    if (mixer) {
        KeepMostImportant(heardVoices);
        mixer->Play(heardVoices);
    }

    // Expiry is tested first, since lock would then return null.
    std::erase_if(voices, [](const std::weak_ptr<Voice>& voice) { return voice.expired() || voice.lock()->finished; });
    interfaceSounds.remove_if([](const InterfaceSound& one) { return !one.sound.IsPlaying(); });
}

// The interface volume is multiplied in here, so changing it later leaves sounds already playing
// as they are. A clip that can't be found gets no voice, and the next Update removes its entry.
void Audio::PlayInterfaceSound(std::string_view clip, float volume, float pitch)
{
    auto& [playback, sound] = interfaceSounds.emplace_back();
    playback = {
        .clip = std::string(clip), .volume = volume * InterfaceVolume, .pitch = pitch, .priority = kInterfacePriority};
    sound.Start(playback, nullptr, 0);
}

bool Audio::HasClip(std::string_view clip)
{
    return SoundClip::Find(clip) != nullptr;
}

float Audio::ClipLength(std::string_view clip)
{
    const SoundClip* found = SoundClip::Find(clip);
    return found ? found->seconds : 0;
}

std::vector<float> Audio::Capture()
{
    return mixer ? mixer->TakeRendered() : std::vector<float>{};
}

// Update walks this vector while it calls the position functions, so those must not start a sound:
// the vector could move in mid-loop.
void Audio::Follow(std::weak_ptr<Voice> voice)
{
    voices.push_back(std::move(voice));
}
