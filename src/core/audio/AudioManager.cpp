/*
 * Plays all music through one source and the interface's effects through another. Init creates
 * both and sets Me, through which the static calls work; before that they do nothing. The listener
 * has its own object that survives scene changes and carries the music source as its child. Each
 * frame Update fades the overall volume and LateUpdate moves the listener to its place.
 */
#include "core/audio/AudioManager.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr float kMusicDistance = 1000;
constexpr int kEffectPriority = 1;
constexpr int kMusicPriority = 2;
/// The share of the remaining distance that the listener's volume covers in a second.
constexpr float kFadeRate = 4;

} // namespace

void AudioManager::Init()
{
    Me = this;
    audEffect = &Object().Add<AudioSource>();
    audEffect->priority = kEffectPriority;

    listener = &Scene::Create("Listener");
    listener->KeepAcrossScenes();
    listener->Add<AudioListener>();
    audBackgroundMusic = &Scene::Create("BackgroundMusic", listener).Add<AudioSource>();
    audBackgroundMusic->minDistance = audBackgroundMusic->maxDistance = kMusicDistance;
    audBackgroundMusic->priority = kMusicPriority;

    Audio::InterfaceVolume = GUIVolume;
    // The tags must be loaded by now, or both volumes come out as 1. They are read before the menu
    // music starts because PlayMusic multiplies by the master volume.
    MasterAduioVolume = ZolmarAnalytics::GetTag(TAGS::audio_volume, 1.0f);
    MasterMusicVolume = ZolmarAnalytics::GetTag(TAGS::music_volume, 1.0f);
    PlayMenuMusic();
}

void AudioManager::UpdateAudioVolume()
{
    if (Me)
        Me->audBackgroundMusic->volume = MasterMusicVolume * Me->menuMusicVolume;
}

void AudioManager::PlayMenuMusic()
{
    // Music that is already playing goes on, instead of starting over each time a menu asks for
    // it.
    if (!Me || (Me->audBackgroundMusic->IsPlaying() && Me->audBackgroundMusic->clip == Me->MenuMusicClip))
        return;
    SetMusicPitch(1);
    Me->PlayMusic(Me->MenuMusicClip, Me->menuMusicVolume, true);
}

void AudioManager::PlayMissionMusic()
{
    if (!Me || Me->BackgroundMusicClips.empty())
        return;
    // The pitch belongs to the shared source and outlasts a clip, so a change made for earlier
    // music is undone here.
    SetMusicPitch(1);
    Me->PlayMusic(Random::Pick(Me->BackgroundMusicClips), Me->missionMusicVolume, true);
}

void AudioManager::PlayVictoryMusic(float delay)
{
    if (Me)
        Me->PlayMusic(Me->VictoryMusicClip, 1, false, delay);
}

void AudioManager::PlayDefeatMusic()
{
    if (Me)
        Me->PlayMusic(Me->LoseMusicClip, 1, false);
}

void AudioManager::SetMusicPitch(float pitch)
{
    if (Me)
        Me->audBackgroundMusic->pitch = pitch;
}

void AudioManager::StopMusic()
{
    if (!Me)
        return;
    Me->audBackgroundMusic->Stop();
    Me->audBackgroundMusic->clip.clear();
}

void AudioManager::PlaySound(std::string_view clip)
{
    if (Me)
        Me->audEffect->Play(clip);
}

void AudioManager::PlayCoinSound()
{
    if (Me)
        PlaySound(Me->clipCoin);
}

void AudioManager::PutListenerOn(SceneObject& place)
{
    if (!Me)
        return;
    Me->_listenerPlace = &place;
    // Moves the listener right away instead of leaving it at the old place until the next frame's
    // LateUpdate.
    Me->LateUpdate();
}

void AudioManager::Bind(Binder& layout)
{
    layout.Field("GUIVolume", GUIVolume);
    layout.Field("MenuMusicClip", MenuMusicClip);
    layout.Field("VictoryMusicClip", VictoryMusicClip);
    layout.Field("LoseMusicClip", LoseMusicClip);
    layout.Field("BackgroundMusicClips", BackgroundMusicClips);
    layout.Field("clipCoin", clipCoin);
    layout.Field("menuMusicVolume", menuMusicVolume);
    layout.Field("missionMusicVolume", missionMusicVolume);
}

void AudioManager::Update()
{
    // Tests whether there is an answer, not what it is: without one the volume stays where it was.
    // At a frame time of 0.1 s each step covers 0.4 of the distance, so a fade from 0 to 1 goes
    // 0.4, 0.64, 0.784.
    if (const std::optional<bool> silent = SectionIsSilent ? SectionIsSilent() : std::nullopt)
        Audio::ListenerVolume =
            Lerp(Audio::ListenerVolume, *silent ? 0 : MasterAduioVolume, kFadeRate * Time::RealDelta());
}

void AudioManager::LateUpdate()
{
    // Once the followed object is gone, the listener stays at its last position.
    if (!_listenerPlace)
        return;
    listener->SetPosition(_listenerPlace->Position());
    listener->SetRotation(_listenerPlace->Rotation());
}

void AudioManager::PlayMusic(const std::string& clip, float volume, bool loop, float delay)
{
    // A master volume of 0.5 and a clip volume of 0.8 play at 0.4.
    audBackgroundMusic->volume = MasterMusicVolume * volume;
    audBackgroundMusic->clip = clip;
    audBackgroundMusic->loop = loop;
    audBackgroundMusic->PlayDelayed(delay);
}
