/*
 * Checks how the mission camera is dragged, framed, shaken and moved on its own, in a running
 * battle that the fixture starts past its countdown. Each test runs once as host and once as
 * guest, so positions are compared through Advance, which turns world x into progress for either
 * side, or through OnScreen, which turns a unit's place into shares of the screen.
 */
#include "engine/render/Camera.h"
#include "stage/StageTest.h"
#include "stage/effects/SpecialEffectManager.h"

namespace {

constexpr int kSupplyTruck = 20, kGuardTower = 28;

/// The parameter tells whether this device is the host.
class MissionCameraTest : public StageTest, public testing::WithParamInterface<bool> {
protected:
    MissionCameraTest() { Begin(GetParam()); }

    /// Along the direction in which the player advances.
    float Advance() const { return CameraX() * static_cast<float>(camera.LTR); }
    // Dividing by the screen size makes 0 to 1 span the width and the height at whatever
    // resolution; the depth is divided by 1 and stays as it was.
    Vec3 OnScreen(const GameUnitController& unit) const
    {
        return camera.Cam->WorldToScreenPoint(ToWorld(unit.Position())) / Vec3(Screen::Size(), 1);
    }

    // Bound after the StageTest base has built the battle object and before Begin runs in the
    // constructor body.
    MissionCamera& camera = *MissionManager::MissionCam;
};

TEST_P(MissionCameraTest, AFingerDragsTheGroundAlongUpToTheBounds)
{
    RunSeconds(4);
    const float before = OnScreen(*Mission::PlayerCastle).x;
    EXPECT_LT(before, 0.25f);
    camera.MoveCam(-96);
    EXPECT_NEAR(OnScreen(*Mission::PlayerCastle).x, before - 0.1f, 0.01f);

    // Far more than the camera can travel, so the bound has to stop it at exactly that value.
    camera.MoveCam(-5000);
    EXPECT_EQ(Advance(), camera.CameraBounds.x);
    EXPECT_LT(OnScreen(*Mission::OppCastle).x, 1);
}

TEST_P(MissionCameraTest, ANarrowScreenShowsAsMuchOfTheLanes)
{
    RunSeconds(8);
    const float wide = OnScreen(*Mission::PlayerCastle).x;
    EXPECT_GT(wide, 0);
    // Changes the screen to 4:3 (1040 / 780 = 1.33) in mid-battle; the castle must keep its share
    // of the width.
    const HeadlessPlatform tablet({1040, 780});
    RunFrames(2);
    EXPECT_NEAR(OnScreen(*Mission::PlayerCastle).x, wide, 0.02f);
}

TEST_P(MissionCameraTest, LeftAloneForFiveSecondsItFindsTheFront)
{
    Time::SetScale(4);
    Place(kGuardTower, Team::Player, 0);
    camera.MoveCam(-5000);
    RunSeconds(1.2f);
    EXPECT_EQ(Advance(), camera.CameraBounds.x);
    RunSeconds(5);
    EXPECT_NEAR(Advance(), -300, 3) << "a tower is no front";

    // The factor LTR puts the truck 50 units forward for either side; the camera should settle 100
    // ahead of it, near 150 if it has not moved.
    GameUnitController& truck = Place(kSupplyTruck, Team::Player, 50 * camera.LTR);
    truck.DoEMP(10000);
    RunSeconds(2);
    EXPECT_NEAR(Advance(), static_cast<float>(truck.Position().x * camera.LTR) + 100, 3);
}

TEST_P(MissionCameraTest, OnlyExplosionsShakeItAndTheNearOnesMost)
{
    for (const SPEffects calm : {SPEffects::HealthBomb, SPEffects::EMPBomb, SPEffects::TankShotMuzzle})
        SpecialEffectManager::ShowEffect(calm, {CameraX(), 0, 0});
    EXPECT_EQ(camera.ShakeMagnitude, 0);

    SpecialEffectManager::ShowEffect(SPEffects::GroundExplosionSmall, {CameraX() + 140, 0, 0});
    SpecialEffectManager::ShowEffect(SPEffects::AtomicBomb, {CameraX() + 700, 0, 0});
    EXPECT_FLOAT_EQ(camera.ShakeMagnitude, 0.5f);
    RunSeconds(3);
    EXPECT_LT(camera.ShakeMagnitude, 0.01f);
}

TEST_P(MissionCameraTest, ItFliesToTheFallenCastleOrPullsBackAndIsItselfAgainInTheNextBattle)
{
    const float fieldOfView = camera.Cam->fieldOfView;
    const Vec3 forward = camera.Object().Forward();
    Mission::FinishMission(Mission_ENDREASON::PlayerWon);
    RunSeconds(6);
    EXPECT_NEAR(camera.Cam->fieldOfView, 40, 0.1f);
    EXPECT_LT(glm::distance(Vec2(OnScreen(*Mission::OppCastle)), Vec2(0.5f)), 0.2f);

    // The same camera object serves the next battle, so the flight's field of view and tilt have
    // to be undone here.
    Begin(GetParam());
    EXPECT_EQ(camera.Cam->fieldOfView, fieldOfView);
    EXPECT_LT(glm::distance(camera.Object().Forward(), forward), 0.001f);
    Mission::FinishMission(Mission_ENDREASON::OpponentWon);
    RunSeconds(6);
    EXPECT_NEAR(CameraX(), -100, 2);
}

INSTANTIATE_TEST_SUITE_P(HostAndGuest, MissionCameraTest, testing::Bool());

} // namespace
