/*
 * Runs visual effects and small scene helpers in simulated time and checks their particles, sound,
 * light and lifetime. Effects are started through SpecialEffectManager after their samples have
 * been instantiated, while the helpers are built from short scene texts. Most checks depend on how
 * much time has passed, so the order of the RunSeconds and RunFrames calls matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"
#include "engine/render/Quad.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "stage/effects/BombEffect.h"
#include "stage/effects/SpecialEffectManager.h"
#include "support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

// Adds up the particles of every system in the scene, so anything left over from an earlier effect
// would be counted too.
int LiveParticles()
{
    int count = 0;
    for (const ParticleSystem* system : Scene::FindAll<ParticleSystem>())
        count += system->ParticleCount();
    return count;
}

TEST_F(EffectsTest, EveryEffectIsSeenAndHeardAndGoesOnlyWhenItsParticlesHave)
{
    Scene::Instantiate("effects/samples");
    // Taken after the samples are loaded, so a return to this number means that the effect has
    // removed its own objects.
    const int objects = Scene::ObjectCount();
    for (const auto& [kind, name] : EnumMembers<SPEffects>()) {
        SCOPED_TRACE(name);
        SpecialEffectManager::ShowEffect(kind, {0, 20, 0}, kNoRotation, 200);
        RunFrames(2);
        // These two kinds have nothing to show or play, and the test expects them to stay silent
        // and empty.
        const bool hasSample = kind != SPEffects::FireTruck && kind != SPEffects::None;
        EXPECT_EQ(LiveParticles() > 0, hasSample);
        EXPECT_EQ(std::ranges::any_of(Scene::FindAll<AudioSource>(), &AudioSource::IsPlaying), hasSample);

        // Marks on the ground fade out with their object; anything more would vanish in mid-air.
        int lastSeen = 0;
        const auto isGone = [&] {
            // Updated only while the effect still exists, so it ends up holding the count from the
            // last check before removal.
            if (Scene::ObjectCount() != objects)
                lastSeen = LiveParticles();
            return Scene::ObjectCount() == objects;
        };
        EXPECT_TRUE(RunUntil(isGone, 10));
        EXPECT_LE(lastSeen, 4);
    }
}

TEST_F(EffectsTest, OnlySmallArmsFlashesAreRolledAndATracerLivesByTheDistance)
{
    const SceneObject& muzzles = *Scene::Instantiate("effects/samples").Find("Muzzles");
    const Quat aim = LookRotation(kRight);
    SpecialEffectManager::ShowEffect(SPEffects::ACPMuzzle, {}, aim, 500);
    // The newest effect is the last child, so it has to be fetched before the next one is shown.
    const SceneObject& cannon = *muzzles.Children().back();
    EXPECT_NEAR(cannon.Up().y, 1, 1e-5);
    EXPECT_FLOAT_EQ(cannon.Find("EffParticles")->Get<ParticleSystem>()->source.life.max, 0.1f);

    SpecialEffectManager::ShowEffect(SPEffects::RifleMuzzle, {}, aim, 500);
    const SceneObject& rifle = *muzzles.Children().back();
    // The roll turns about the line of aim: forward still points along x while up tilts away from
    // vertical.
    EXPECT_NEAR(rifle.Forward().x, 1, 1e-5);
    EXPECT_LT(rifle.Up().y, 0.999f);
    EXPECT_NE(rifle.LocalScale().x, 1);
}

TEST_F(EffectsTest, TheBombMarkerTakesItsRadiusAndFadesButStaysActive)
{
    SceneObject& marker = Scene::Instantiate("effects/bomb-marker");
    marker.Get<BombEffect>()->Show(1, 100, true);
    EXPECT_EQ(marker.LocalScale(), Vec3(2, 2, -2));
    marker.Get<BombEffect>()->Hide();
    RunSeconds(3);
    // Hiding fades the marker to a faint 0.05 and not to 0. The object stays active, so its active
    // flag does not tell whether it is hidden.
    EXPECT_NEAR(marker.Get<Quad>()->material->GetFloat(Material::kAlpha), 0.05f, 0.005f);
    EXPECT_TRUE(marker.ActiveSelf());
}

TEST_F(EffectsTest, TimedHelpersCountFromEachEnabling)
{
    SceneObject& jet = Build(R"(
ParticleSystem: {rate: 10}
EmissionLater: {lifeTime: 0.5, finalEmission: 2, effects: [.]}
DisableLater: {LifeTime: 1}
)");
    auto& particles = *jet.Get<ParticleSystem>();
    // The second round shows that both timers start again on enabling. After 0.4 s neither has
    // fired, after 0.8 s the emission has dropped, and after 1.2 s the object is off.
    for (int round = 0; round < 2; ++round) {
        // The previous round left the rate at 2, so it is put back before the object is enabled.
        particles.rate = 10;
        jet.SetActive(true);
        RunSeconds(0.4f);
        EXPECT_EQ(particles.rate, 10);
        RunSeconds(0.4f);
        EXPECT_EQ(particles.rate, 2);
        EXPECT_TRUE(jet.ActiveSelf());
        RunSeconds(0.4f);
        EXPECT_FALSE(jet.ActiveSelf());
    }
}

TEST_F(EffectsTest, ParticlesArePulledToTheirTargetAsTheyAge)
{
    // At 100 units a second the particles would be at most 90 units from the source after 0.9 s.
    // Only the pull can bring them within 3 units of a target 300 away.
    SceneObject& source = Build(R"(
ParticleSystem: {burst: 5, shape: sphere, speed: 100, life: 1}
ParticleToTarget: {}
children: [{name: Target, at: [300, 0, 0]}]
)");
    RunSeconds(0.9f);
    std::array<Particle, 5> particles;
    // A smaller count would leave default particles in the array, so the test stops here.
    ASSERT_EQ(source.Get<ParticleSystem>()->GetParticles(particles), 5);
    for (const Particle& particle : particles)
        EXPECT_LT(glm::distance(particle.position, Vec3(300, 0, 0)), 3);
}

TEST_F(EffectsTest, ACloudBankIsLaidOutAlikeEachTimeAcrossItsWholeWidth)
{
    // Six clouds share 1,200 units, 200 each: cloud 2 must lie between -200 and 0.
    const std::string bank = "{BillboardClouds: {count: 6, x: [-600, 600], y: [100, 140], z: [2000, 2400], "
                             "width: [200, 300], aspect: 0.4, colour: '#FFF4EA'}}";
    // Built from the same text, so any position that varied between runs of the layout would show
    // up as a difference.
    const SceneObject& first = Build(bank);
    const SceneObject& second = Build(bank);
    ASSERT_EQ(first.Children().size(), 6);
    const Quad& sample = *first.Children()[0]->Get<Quad>();
    for (std::size_t index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        const SceneObject& cloud = *first.Children()[index];
        const Vec3 at = cloud.LocalPosition();
        EXPECT_EQ(at, second.Children()[index]->LocalPosition());
        // Each has its own sixth of the width, so that the bank leaves no gap.
        EXPECT_GE(at.x, -600 + 200.0f * static_cast<float>(index));
        EXPECT_LE(at.x, -400 + 200.0f * static_cast<float>(index));
        EXPECT_TRUE(at.y >= 100 && at.y <= 140 && at.z >= 2000 && at.z <= 2400);

        const Quad& quad = *cloud.Get<Quad>();
        EXPECT_EQ(quad.facing, Quad::Facing::Camera);
        EXPECT_TRUE(quad.size.x >= 200 && quad.size.x <= 300);
        EXPECT_FLOAT_EQ(quad.size.y, quad.size.x * 0.4f);
        EXPECT_EQ(quad.color, Color::Hex(0xFFF4EA));
        // All clouds of a bank share one material, so a change made to it through one cloud
        // affects the others.
        EXPECT_EQ(quad.material, sample.material);
    }
    EXPECT_EQ(sample.material->GetTexture(Material::kMainTexture), "puff");
}

TEST_F(EffectsTest, SceneHelpersDriveTheirLightTheirCameraAndTheirSound)
{
    SceneObject& object = Build(R"(
PointLight: {}
PoliceCarLightAnimation: {Curve: {keys: [[0, 0], [10, 10]], ease: linear}, PhaseDiff: 0.5, SpeedMltplyr: 2, AmountMltplyr: 3}
Camera: {}
SimpleColorCorrection: {ColorCorrection: "#FF0000"}
AudioSource: {clip: click}
PlaySoundLater: {delay: 1.5}
children: [{name: Ruler, JustInEditor: {}}]
)");
    RunSeconds(1.5f);
    // On this curve the output equals the input. Speed 2 and amount 3 therefore multiply to 6,
    // counted from the phase of 0.5 s: one second past it gives an intensity of 6.
    EXPECT_NEAR(object.Get<PointLight>()->intensity, 6 * (Time::Now() - 0.5f), 0.01f);
    EXPECT_EQ(object.Get<Camera>()->filter->GetColor(Material::kColor), Color::Hex(0xFF0000));
    EXPECT_TRUE(object.Get<AudioSource>()->IsPlaying());
    // An object with JustInEditor is gone once the scene runs.
    EXPECT_EQ(object.Find("Ruler"), nullptr);
}

} // namespace
