/*
 * Builds scene objects with models on them and checks the objects made for the groups, then counts
 * what the renderer would draw. Frames are run only where a change, such as a destruction or a
 * batch, takes effect within one.
 */
#include "engine/render/Model.h"

#include "RenderTest.h"
#include "engine/render/Renderer.h"

namespace {

using ModelTest = RenderTest;

TEST_F(ModelTest, GroupsBecomeObjectsThatCarryTheirDescribedChildren)
{
    SceneObject& gun =
        Build("{Model: {model: test-gun}, children: [{name: barrel, children: [{name: tip, at: [25, 0, 0]}]}]}");
    // A turn of -90 about y carries +x to +z, so the muzzle goes from (30, 15, 0) to (0, 15, 30).
    gun.Get<Model>()->Group("turret")->SetLocalEulerAngles({0, -90, 0});
    EXPECT_THAT(gun.Find("muzzle")->Position(), IsNear(Vec3(0, 15, 30), 0.01));
    EXPECT_THAT(gun.Find("tip")->Position(), IsNear(Vec3(0, 15, 35), 0.01));

    gun.Get<Model>()->Load("debris");
    EXPECT_FALSE(gun.Find("turret"));
    // The frame lets pending destruction happen, which the described child must outlive although
    // its group is gone.
    RunFrames(1);
    EXPECT_TRUE(gun.Find("tip"));
}

TEST_F(ModelTest, GroupsThatDoNotMoveAreMergedButMarkersStay)
{
    const Model& model = *Build("Model: {model: test-gun, moving: []}").Get<Model>();
    EXPECT_FALSE(model.Group("turret"));
    EXPECT_EQ(model.Group("muzzle")->Position(), Vec3(30, 15, 0));
    EXPECT_EQ(model.WorldBounds().max, Vec3(30, 20, 20));
}

TEST_F(ModelTest, EqualMeshesShareADrawAndHiddenOnesCostNone)
{
    BuildCameraAbove();
    Build("Sun: {shadows: false}");
    SceneObject& row = Build("children: [{repeat: 10, step: [50, 0, 0], Model: {model: test-gun}}]");
    // Draws follow distinct meshes, not objects. One gun in another team's colours adds a single
    // draw.
    EXPECT_EQ(Renderer::PrepareFrame().draws, 3);
    row.GetInChildren<Model>()->SetTeam("red");
    EXPECT_EQ(Renderer::PrepareFrame().draws, 4);

    // One is beyond the view's edge, the other on a layer this camera does not show.
    Build("{at: [2000, 0, 0], Model: {model: debris}}");
    Build("{Layer: {name: hangar}, children: [{Model: {model: debris}}]}");
    row.SetActive(false);
    EXPECT_EQ(Renderer::PrepareFrame().draws, 0);
}

TEST_F(ModelTest, StaticSceneryKeepsItsTrianglesInFewerDraws)
{
    BuildCameraAbove();
    Build("{StaticBatch: {}, children: [{repeat: 4, at: [30, 0, 30], step: [50, 0, 0], Model: {model: test-gun}}]}");
    // Taken before the first frame, while the guns are still unbatched.
    const FrameCost separate = Renderer::PrepareFrame();
    RunFrames(1);
    EXPECT_EQ(Renderer::PrepareFrame().triangles, separate.triangles);
    EXPECT_EQ(Renderer::PrepareFrame().draws, 2);
}

} // namespace
