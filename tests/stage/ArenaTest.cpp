/*
 * Renders the battle camera's view and looks for pixels below the horizon that no scenery covers.
 * The main test visits each arena, pans to both ends, then destroys the enemy castle and samples
 * the victory flight once a second. A second test checks which camera receives the sky. Both run
 * once as host and once as guest.
 */
#include <filesystem>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/ViewPlan.h"
#include "stage/StageTest.h"

namespace {

/// The parameter tells whether this device is the host.
class ArenaTest : public StageTest, public testing::WithParamInterface<bool> {
protected:
    /// How much of the view below the horizon is empty, on a screen of 20:9. Narrower screens show a part of that.
    static float ShareOfHoles(int rowsOfMargin = 3)
    {
        constexpr glm::ivec2 kPixels{200, 90};
        Camera& camera = *MissionManager::MissionCam->Cam;
        // Read before the sky is cleared below, since its height gives the horizon: a height of
        // 0.3 would be row 27 of 90, plus the margin.
        const int horizon = RoundToInt(camera.sky.height * kPixels.y) + rowsOfMargin;
        camera.textureSize = kPixels;
        // Without a sky, uncovered pixels stay transparent and can be told apart by their alpha.
        camera.sky = {};
        ViewPlan plan;
        camera.Plan(plan);
        const Image picture = Renderer::Snapshot(plan);
        // Puts the camera back to its usual size for the frames that follow.
        camera.textureSize.reset();

        int holes = 0;
        for (int y = horizon; y < kPixels.y; ++y) {
            for (int x = 0; x < kPixels.x; ++x)
                holes += picture.Pixel(x, y)[3] < 128;
        }
        // Guards the measurement: a horizon too far down would leave few rows to search.
        EXPECT_LT(horizon, kPixels.y / 2);
        return static_cast<float>(holes) / (kPixels.x * kPixels.y);
    }
};

TEST_P(ArenaTest, NoArenaShowsAnEdgeAtEitherEndOfThePanOrInTheVictoryFlight)
{
    platform.BeginDrawing();
    int arena = 0;
    // Stops at the first number without a scene file. The comparison with CommonDB::Arenas
    // afterwards exposes a gap or a missing scene.
    for (; std::filesystem::exists(Paths::Installation() / Format("data/scenes/level-{0}.yaml", arena)); ++arena) {
        Prepare(GetParam(), OperationKind::QuickBattle, arena);
        for (const float pan : {-5000.0f, 5000.0f}) {
            MissionManager::MissionCam->MoveCam(pan);
            RunFrames(2);
            EXPECT_EQ(ShareOfHoles(), 0) << "arena " << arena << ", pan " << pan;
        }

        MissionManager::BeginAction();
        // A hundred times its health makes sure that the castle falls, which starts the flight.
        Mission::OppCastle->ApplyDamage(Mission::OppCastle->Health * 100);
        for (int second = 1; second <= 3; ++second) {
            RunSeconds(1);
            // The camera turns, so the horizon slopes.
            EXPECT_EQ(ShareOfHoles(7), 0) << "arena " << arena << ", " << second << " s into the flight";
        }
        // The wider view proves that the camera flew; otherwise the checks above would have passed
        // on a still picture.
        EXPECT_GT(MissionManager::MissionCam->Cam->fieldOfView, 35) << "the flight has not happened";
    }
    EXPECT_EQ(arena, std::ssize(CommonDB::Arenas));
}

TEST_P(ArenaTest, TheSkyGoesToTheBattleCameraAndNotToOneOverTheInterface)
{
    Prepare(GetParam());
    const Camera& overlay = *Build("Camera: {overlay: true, layers: overlay}").Get<Camera>();
    RunFrames(2);
    EXPECT_EQ(overlay.sky.background.a, 0);
    EXPECT_EQ(MissionManager::MissionCam->Cam->sky.background.a, 1);
}

INSTANTIATE_TEST_SUITE_P(HostAndGuest, ArenaTest, testing::Bool());

} // namespace
