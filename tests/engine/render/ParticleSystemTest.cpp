/*
 * Builds particle systems from their settings, lets simulated time pass and compares particle
 * counts and positions, or the triangles the renderer prepares for them. Each sprite is a quad of
 * two triangles, so a triangle count tells how many particles are shown. Lives are chosen long or
 * short against the time run, so that a count depends on emission alone or on expiry.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "RenderTest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem& BuildSystem(const std::string& settings)
    {
        return *Build("ParticleSystem: {" + settings + "}").Get<ParticleSystem>();
    }

    static Particle FirstOf(const ParticleSystem& system)
    {
        // The system copies its particles into the caller's span and returns how many it wrote.
        // The span has room for one, and the check makes sure that it was filled.
        Particle particle;
        EXPECT_EQ(system.GetParticles({&particle, 1}), 1);
        return particle;
    }
};

TEST_F(ParticleSystemTest, EmitsAsOftenAsItIsTold)
{
    // The loop of 0.4 seconds bursts at 0, 0.4 and 0.8, which makes 3 x 2. A rate of 10.25 with a
    // second of prewarming gives 20.5, of which 20 are whole. The fractions keep the totals away
    // from whole numbers, where rounding in the time steps could tip the count.
    const std::pair<std::string, int> afterASecond[] = {
        {"burst: 7", 7},
        {"burst: 7, delay: 2", 0},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 2, duration: 0.4, loop: true", 6},
        {"rate: 10.5", 10},
        {"rate: 10.5, duration: 0.5", 5},
        {"rate: 10.25, prewarm: 1", 20},
        {"rate: 1000, maxParticles: 50", 50},
    };
    for (const auto& [settings, count] : afterASecond) {
        const ParticleSystem& system = BuildSystem("life: 9, " + settings);
        RunFrames(60);
        EXPECT_EQ(system.ParticleCount(), count) << settings;
    }
}

TEST_F(ParticleSystemTest, EveryBuildOfADescriptionIsBoundAndCheckedAlike)
{
    const DataNode description = DataFiles::Parse("ParticleSystem: {burst: 3, life: 9, rate: 0, space: local}", "test");
    const DataNode misspelt = DataFiles::Parse("ParticleSystem: {burst: 3, lief: 9}", "test");
    // The second build uses the same parsed node as the first, and must neither lose its settings
    // nor let the misspelt one pass.
    for (int build = 0; build < 2; ++build) {
        SceneObject& effect = Scene::Instantiate(description);
        effect.SetPosition({100, 0, 0});
        RunFrames(60);
        const ParticleSystem& system = *effect.Get<ParticleSystem>();
        EXPECT_EQ(system.ParticleCount(), 3) << build;
        effect.SetPosition({150, 0, 0});
        EXPECT_EQ(FirstOf(system).position, Vec3(150, 0, 0)) << build;
        EXPECT_THROW(Scene::Instantiate(misspelt), DataError) << build;
    }
}

TEST_F(ParticleSystemTest, FollowsItsRateAndGameTime)
{
    ParticleSystem& system = BuildSystem("rate: 0, life: 9");
    RunFrames(10);
    // Ten frames at 61 a second make 10.17 particles. The idle frames before must not count
    // towards the rate, and the frames at a time scale of 0 must add nothing.
    system.rate = 61;
    RunFrames(10);
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, ParticlesAreReadAndWrittenInWorldSpace)
{
    // The object moves by 50 after the burst. Particles in world space stay at 100, those in local
    // space are carried to 150.
    for (const auto& [space, carried] : {std::pair("world", 0), std::pair("local", 50)}) {
        ParticleSystem& system = BuildSystem(std::string("burst: 1, space: ") + space);
        system.Object().SetPosition({100, 0, 0});
        RunFrames(1);
        system.Object().SetPosition({150, 0, 0});
        Particle particle = FirstOf(system);
        EXPECT_EQ(particle.position, Vec3(100 + carried, 0, 0)) << space;

        // Written and read back as world positions, even where the system stores them relative to
        // its object.
        particle.position = {1, 2, 3};
        system.SetParticles({&particle, 1});
        EXPECT_EQ(FirstOf(system).position, particle.position) << space;
    }
}

TEST_F(ParticleSystemTest, AnEffectEndsItselfWithItsLastParticle)
{
    const Ref<SceneObject> effect = &Build("{ParticleSystem: {burst: 1, life: 0.1, destroyWhenDone: true},"
                                           " children: [{ParticleSystem: {burst: 1, delay: 0.5, life: 0.5}}]}");
    // The parent's own particle dies at 0.1, but the child's is born at 0.5 and lives until 1.0.
    // The effect must still be there at 0.9 and be gone at 1.1.
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, AllSpritesShareOneDrawAndATrailFadesBehindItsObject)
{
    BuildCameraAbove();
    BuildSystem("burst: 5, sprite: puff");
    BuildSystem("burst: 5, sprite: glow, additive: true, order: 3");
    SceneObject& rocket = Build("Trail: {time: 0.2}");
    // Five positions make four stretches of trail, each a quad like a sprite, so there are 10 + 4
    // quads.
    for (int frame = 0; frame < 5; ++frame) {
        rocket.SetPosition({frame * 10, 0, 0});
        RunFrames(1);
    }
    EXPECT_EQ(Renderer::PrepareFrame().draws, 1);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 2U * (10 + 4));
    RunSeconds(0.3f);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 2U * 10);
}

TEST_F(ParticleSystemTest, ASystemThatHasRunOutShowsAndEndsWhatItEmitsNext)
{
    BuildCameraAbove();
    ParticleSystem& system = BuildSystem("burst: 2, life: 0.1, sprite: puff");
    RunSeconds(0.2f);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 0U);
    // Shown without a frame in between, though the system had gone idle. Playing it again needs a
    // frame to let the burst out.
    system.Emit(3);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 2U * 3);
    RunSeconds(0.2f);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 0U);
    system.Play();
    RunFrames(1);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, 2U * 2);
}

} // namespace
