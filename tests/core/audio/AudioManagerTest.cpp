/*
 * Checks menu and victory music, the listener's volume and the listener's position, using one
 * audio service set up per test. State is set through static calls and read back from the music
 * source.
 */
#include "core/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/CoreFixture.h"

namespace {

class AudioManagerTest : public CoreFixture {
protected:
    AudioManagerTest() { Scene::Instantiate("services/audio").Get<AudioManager>()->Init(); }

    static AudioSource& Music() { return *Scene::Find("BackgroundMusic")->Get<AudioSource>(); }
};

// The pitch shows whether a restart took place: 1.2 survives a request for music already playing,
// while a restart sets it to 1.
TEST_F(AudioManagerTest, TheMenuMusicRestartsOnlyAfterOtherMusic)
{
    AudioManager::SetMusicPitch(1.2f);
    AudioManager::PlayMenuMusic();
    EXPECT_EQ(Music().pitch, 1.2f);

    AudioManager::PlayVictoryMusic(0);
    EXPECT_FALSE(Music().loop);
    AudioManager::PlayMenuMusic();
    EXPECT_EQ(Music().clip, "music-menu");
    EXPECT_EQ(Music().pitch, 1);
    EXPECT_TRUE(Music().loop && Music().IsPlaying());
}

TEST_F(AudioManagerTest, SoundFadesOutAndInWhileTheGameIsPaused)
{
    bool paused = true;
    AudioManager::SectionIsSilent = [&] { return paused; };
    AudioManager::MasterAduioVolume = 0.5f;
    // A time scale of 0 must not stop the fade.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_NEAR(Audio::ListenerVolume, 0, 0.01);

    paused = false;
    RunSeconds(2);
    EXPECT_NEAR(Audio::ListenerVolume, 0.5, 0.01);
}

TEST_F(AudioManagerTest, TheListenerFollowsACameraAndOutlivesIt)
{
    SceneObject& camera = Scene::Create("Camera");
    AudioManager::PutListenerOn(camera);
    camera.SetPosition({5, 6, 7});
    RunFrames(1);
    EXPECT_EQ(Music().Object().Position(), Vec3(5, 6, 7));

    // The music object must not be destroyed along with the camera it follows.
    camera.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Music().IsPlaying());
}

} // namespace
