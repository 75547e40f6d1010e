/*
 * Checks the geometry between screen and world: points projected through a camera and back, rays
 * cast against colliders, and a body that falls to its floor. Distances are picked so that the
 * expected results follow from simple sums.
 */
#include "RenderTest.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Collider.h"
#include "engine/render/physics/TumblingBody.h"

namespace {

using RayTest = RenderTest;

TEST_F(RayTest, APointOnTheScreenLeadsBackToTheGroundUnderIt)
{
    // The pitch is that of a 3-4-5 triangle, so the camera looks at the origin from 500 away. The
    // origin lands in the middle of the screen, with its depth as z. The collider's top lies at y
    // = 0.
    const Camera& camera = *Build("{at: [0, 300, -400], rotate: [36.8699, 0, 0], Camera: {}}").Get<Camera>();
    Build("Collider: {size: [2000, 2, 2000], centre: [0, -1, 0]}");
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(693, 390, 500), 0.01));
    EXPECT_LT(camera.WorldToScreenPoint({0, 600, -800}).z, 0);

    const Vec3 pixel = camera.WorldToScreenPoint({80, 0, 50});
    EXPECT_TRUE(pixel.x > 693 && pixel.y > 390);
    EXPECT_THAT(Collider::Raycast(camera.ScreenPointToRay(pixel), 1000).value().point, IsNear(Vec3(80, 0, 50), 0.01));
}

TEST_F(RayTest, TheScreenFollowsTheCameraAndItsLens)
{
    Camera& camera = *Build("{at: [0, 300, -400], rotate: [36.8699, 0, 0], Camera: {}}").Get<Camera>();
    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    camera.Object().SetPosition({100, 300, -400});
    EXPECT_THAT(camera.WorldToScreenPoint({100, 0, 0}), IsNear(centre, 0.01));
    // A shift of 1 moves the picture by half the screen's width, which is centre.x.
    camera.lensShift = {1, 0};
    EXPECT_THAT(camera.WorldToScreenPoint({100, 0, 0}), IsNear(centre + Vec3(centre.x, 0, 0), 0.01));
}

TEST_F(RayTest, TheNearestColliderWithinReachAndLayersIsHit)
{
    // Scaled and turned, the box is 40 long along z and reaches from 80 to 120. The ball covers 40
    // to 60.
    Build("{at: [0, 0, 100], rotate: [0, 90, 0], scale: 2, Collider: {size: [20, 2, 2], layer: ground}}");
    SceneObject& ball = Build("{at: [0, 0, 50], Collider: {radius: 10}}");
    const auto distance = [](Vec3 from, float reach, LayerMask layers = LayerMask::All()) {
        const std::optional<RayHit> hit = Collider::Raycast({from, kForward}, reach, layers);
        return hit ? RoundToInt(hit->distance) : -1;
    };
    EXPECT_EQ(distance({0, 0, 0}, 200), 40);
    EXPECT_EQ(distance({0, 0, 0}, 39), -1);
    EXPECT_EQ(distance({0, 0, 0}, 200, LayerMask::Named("ground")), 80);
    // A ray that starts inside the ball passes out of it and hits the box at 80.
    EXPECT_EQ(distance({0, 0, 50}, 200), 30);
    EXPECT_EQ(distance({11, 0, 0}, 200), -1);
    EXPECT_EQ(distance({0, 0, 130}, 200), -1);
    ball.Destroy();
    RunFrames(1);
    EXPECT_EQ(distance({0, 0, 0}, 200), 80);
}

TEST_F(RayTest, WreckageFliesAndComesToRestOnItsFloor)
{
    // Half a second at 40 makes x = 20, and at 2 radians a second it makes 1 radian, or 57
    // degrees.
    SceneObject& wreck = Build("{at: [0, 5, 0], TumblingBody: {velocity: [40, 80, 0], spin: [0, 0, 2], floor: 3}}");
    RunSeconds(0.5f);
    EXPECT_THAT(wreck.Position(), IsNear(Vec3(20, 25, 0), 1.5));
    EXPECT_NEAR(wreck.LocalEulerAngles().z, 57, 3);
    RunSeconds(3);
    const Vec3 rest = wreck.Position();
    RunSeconds(1);
    EXPECT_THAT(wreck.Position(), IsNear(Vec3(rest.x, 3, 0), 0.01));
}

} // namespace
