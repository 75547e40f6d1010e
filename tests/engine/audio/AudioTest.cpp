/*
 * Plays sounds through the real mixer and judges them by what comes out. The fixture opens a
 * loopback output whose mix can be captured, Source builds an object with one audio source, and
 * Listen measures the loudness of a stretch of time. Tests change sources between two calls of
 * Listen and compare the results, mostly as ratios to a full level measured first. The last test
 * needs no mixer: it decodes the built sound files and checks their peaks.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/DataNode.h"
#include "engine/base/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Loudness.h"

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { Audio::Open(AudioOutput::Loopback); }

    AudioSource& Source(const std::string& settings)
    {
        return *Build("{name: source, AudioSource: {" + settings + "}}").Get<AudioSource>();
    }

    /// What is heard over the next seconds, once the last changes have taken effect.
    Loudness Listen(float seconds)
    {
        RunFrames(4);
        // The result is dropped on purpose: it empties the capture, so the next one holds just the
        // seconds asked for.
        Audio::Capture();
        RunSeconds(seconds);
        return Loudness(Audio::Capture());
    }

    float SecondsToEnd(const AudioSource& source)
    {
        // Real time is used because game time stands still in the paused test. The wait gives up
        // after 10 s.
        const float start = Time::RealNow();
        RunUntil([&] { return !source.IsPlaying(); }, 10);
        return Time::RealNow() - start;
    }
};

/// The length of the loop "rotor": listening for so long hears the same wherever it starts.
constexpr float kRotorLap = 2;

} // namespace

TEST_F(AudioTest, ASoundLastsItsDelayAndLengthHeardOrNotAndWhileTheGameIsPaused)
{
    // Game time is stopped for the whole test, and sounds must run on regardless.
    Time::SetScale(0);
    const float length = Audio::ClipLength("shot-artillery");
    ASSERT_GT(length, 1);
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        Audio::Open(output);
        AudioSource& source = Source("clip: shot-artillery");
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_NEAR(SecondsToEnd(source), length, 0.05);

        source.pitch = 2;
        source.PlayDelayed(1);
        EXPECT_LT(Listen(0.8f).Both(), Loudness::kFloor);
        // After 0.8 s and the four frames inside Listen, about 0.13 s of the 1 s delay is left.
        // Pitch 2 then plays the clip in half its length.
        EXPECT_NEAR(SecondsToEnd(source), 0.13 + length / 2, 0.08);
        // The timing is the same for both outputs, but only the loopback one may have captured any
        // sound.
        EXPECT_EQ(Loudness(Audio::Capture()).Both() > 0.01, output == AudioOutput::Loopback);
    }
}

TEST_F(AudioTest, ALoopGoesOnUntilItsObjectIsSwitchedOffOrDestroyed)
{
    AudioSource& source = Source("clip: rotor, loop: true, playOnStart: true");
    // Two laps are twice the length of the clip, so without looping it would be silent by now.
    RunSeconds(2 * kRotorLap);
    EXPECT_GT(Listen(0.3f).Both(), 0.01);

    source.Object().SetActive(false);
    // Play on a switched-off object has no effect.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.3f).Both(), Loudness::kFloor);

    // Switching the object on again is enough to be heard, without another Play.
    source.Object().SetActive(true);
    EXPECT_GT(Listen(0.3f).Both(), 0.01);
    source.Object().Destroy();
    EXPECT_LT(Listen(0.3f).Both(), Loudness::kFloor);
}

TEST_F(AudioTest, APositionalSoundFadesWithDistanceAndComesFromItsSide)
{
    SceneObject& ears = Build("{name: ears, AudioListener: {}}");
    // The listener stands away from the origin, so a distance measured from the origin would show
    // up as an error.
    ears.SetPosition({1000, 0, 0});
    AudioSource& source = Source("clip: rotor, loop: true, playOnStart: true, spatialBlend: 1");
    const auto heardAt = [&](Vec3 offset) {
        source.Object().SetPosition(ears.Position() + offset);
        return Listen(kRotorLap);
    };

    const float full = heardAt({0, 0, 0}).Both();
    ASSERT_GT(full, 0.01);
    EXPECT_NEAR(heardAt({0, 0, 500}).Both() / full, 1, 0.02);
    EXPECT_LT(heardAt({0, 0, 650}).Both(), Loudness::kFloor);
    // Sound is full up to 500 and gone at 650. Halfway, at 575, (650 - 575) / 150 leaves 0.5.
    EXPECT_NEAR(heardAt({0, 0, 575}).Both() / full, 0.5, 0.02);

    const Loudness onTheRight = heardAt({300, 0, 100});
    EXPECT_GT(onTheRight.right, 1.5f * onTheRight.left);
    // The source keeps its place in the world while the listener turns round, so right becomes
    // left.
    ears.SetLocalEulerAngles({0, 180, 0});
    const Loudness turnedRound = heardAt({300, 0, 100});
    EXPECT_GT(turnedRound.left, 1.5f * turnedRound.right);

    source.spatialBlend = 0;
    source.volume = Audio::ListenerVolume = 0.5f;
    // Without spatial blend the distance of 5000 does not count, and the two volumes multiply: 0.5
    // * 0.5 = 0.25.
    EXPECT_NEAR(heardAt({5000, 0, 0}).Both() / full, 0.25, 0.02);
}

TEST_F(AudioTest, WhenVoicesRunOutPriorityIsHeardAndTheRestWaitTheirTurn)
{
    std::vector<AudioSource*> whispers;
    // These take up every voice, and are so quiet together that any other sound stands out.
    for (int i = 0; i < Audio::kMaxVoices; ++i)
        whispers.push_back(&Source("clip: footsteps, loop: true, playOnStart: true, volume: 0.002, priority: 1"));
    const AudioSource& loud = Source("clip: rotor, loop: true, playOnStart: true");
    EXPECT_LT(Listen(0.5f).Both(), 0.003);
    // A source without a voice still counts as playing, which lets it be heard later.
    EXPECT_TRUE(loud.IsPlaying());

    Audio::PlayInterfaceSound("alarm");
    EXPECT_GT(Listen(0.5f).Both(), 0.01);
    // The alarm must be over before the next check, or it could be mistaken for the loop.
    RunSeconds(Audio::ClipLength("alarm"));

    // One freed voice is enough for the waiting loop to be heard.
    whispers.back()->Stop();
    EXPECT_GT(Listen(0.5f).Both(), 0.01);
}

TEST_F(AudioTest, AVolleyOfExplosionsDoesNotClip)
{
    for (int i = 0; i < 20; ++i)
        Source("clip: explosion-large, playOnStart: true");
    RunSeconds(1);
    const std::vector<float> mix = Audio::Capture();
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // This shows that the volley was loud at all; a silent mix would pass the next check too.
    EXPECT_GT(highest, 0.5f);
    EXPECT_LE(std::max(highest, -lowest), 1.01f);
}

TEST_F(AudioTest, AMissingClipIsReported)
{
    // A missing clip in the settings stops the build, while one passed to Play later is only
    // logged and leaves the source silent.
    EXPECT_THROW(Source("clip: no-such-sound"), DataError);

    CapturedLog log;
    AudioSource& source = Source("clip: rotor, playOnStart: true");
    source.Play("no-such-sound");
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("no-such-sound"));
}

TEST(SoundClipTest, EveryBuiltSoundIsAudibleAndUnclipped)
{
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Assets() / "sounds")) {
        SCOPED_TRACE(file.path().string());
        const SoundClip* clip = SoundClip::Find(file.path().stem().string());
        ASSERT_TRUE(clip);
        const std::vector<std::int16_t> samples = clip->Decode();
        // minmax needs at least one sample.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating promotes to int, so a lowest sample of -32768 becomes 32768 without overflow.
        const int peak = std::max<int>(highest, -lowest);
        EXPECT_GT(peak, 1500);
        EXPECT_LT(peak, 32000);
        ++count;
    }
    // An empty folder must not count as success.
    EXPECT_GT(count, 0);
}
