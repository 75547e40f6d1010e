/*
 * Draws small scenes and compares pixels of the captured screen with colours worked out from the
 * lights, fog and blending. Other tests stop short of the screen: they inspect the planned
 * vertices, a rendered picture or the number of uploaded meshes. The camera above maps one unit to
 * one pixel, so a point of the ground can be looked up directly.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "RenderTest.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/Quad.h"
#include "engine/render/frame/ViewPlan.h"
#include "engine/render/gl/ResourceCache.h"
#include "engine/render/gl/Texture.h"
#include "engine/storage/DataFiles.h"

namespace {

// Leeway for a whole colour, as a distance in steps of 0..255, since channels are rounded on the
// way.
constexpr float kRounding = 3;

class RendererTest : public RenderTest {
protected:
    /// Draws, and gives the colour over a point of the ground in 0..255.
    Vec3 ColourAt(int x, int z)
    {
        runtime.Step();
        runtime.Draw();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Image screen = Renderer::CaptureScreen();
        // Rows count downwards while +z points up the screen, hence the minus.
        const std::uint8_t* pixel = screen.Pixel(screen.Width() / 2 + x, screen.Height() / 2 - z);
        return {pixel[0], pixel[1], pixel[2]};
    }

    void BuildWhiteGround(const std::string& settings = "")
    {
        Build("{at: [0, -3.5, 0], scale: [600, 10, 600], Model: {model: debris, " + settings + "}}");
    }

    const Vec3 ambient{0xAB, 0xAD, 0xD4};
    const Vec3 sunlight = Vec3(0xFF, 0xF0, 0xB8) * 0.54f * 0.75f;
};

TEST_F(RendererTest, GroundIsLitByTheSunExceptInShadow)
{
    BuildCameraAbove();
    BuildWhiteGround("tint: '#808080'");
    // Mirrored, as the guest's scenery may be. The sun throws its shadow 73 along x and 49 along z.
    Build("{at: [0, 95, 0], scale: [-1, 1, 1], Model: {model: test-gun, swap: {team: '#808080'}}}");
    // The tint of 0x80 halves the light. At the origin the camera sees the gun itself, which must
    // be lit like the ground although its negative scale turns the winding round.
    EXPECT_THAT(ColourAt(-100, 0), IsNear((ambient + sunlight) / 2.0f, kRounding));
    EXPECT_THAT(ColourAt(0, 0), IsNear((ambient + sunlight) / 2.0f, kRounding));
    EXPECT_THAT(ColourAt(73, 49), IsNear(ambient / 2.0f, kRounding));
}

TEST_F(RendererTest, LampsFogAndTheFilterColourThePicture)
{
    Camera& camera = *BuildCameraAbove().Get<Camera>();
    BuildWhiteGround();
    // With neither sun nor ambient light, the lamp is the only source. A point 120 away is outside
    // its range of 100 and stays black.
    Build("{Sun: {strength: 0}, Atmosphere: {skyAmbient: '#000000'}}");
    Build("{at: [0, 50, 0], PointLight: {colour: '#FF0000', range: 100}}");
    EXPECT_THAT(ColourAt(0, 0), IsNear(Vec3(255 * 0.75f * 0.75f, 0, 0), kRounding));
    EXPECT_THAT(ColourAt(120, 0), IsNear(Vec3(0), kRounding));

    // Without an orthographic size the camera sees in perspective. The ground lies 500 deep,
    // halfway into the fog, which makes 200 into 100. Far from the centre the ray is longer, so
    // fog measured along it would come out thicker.
    camera.orthographicSize = 0;
    Build("Atmosphere: {skyAmbient: '#000000', fog: true, fogColour: '#00C8C8', fogStart: 0, fogEnd: 1000}");
    EXPECT_THAT(ColourAt(500, 0), IsNear(Vec3(0, 100, 100), kRounding));

    camera.filter = std::make_shared<Material>("colour-correction");
    camera.filter->SetColor("_Color", {1, 0.5f, 1, 1});
    EXPECT_THAT(ColourAt(500, 0), IsNear(Vec3(0, 50, 100), kRounding));
}

TEST_F(RendererTest, MaterialsBlendInOrderAndOverlaysComeLast)
{
    BuildCameraAbove("background: '#000064'");
    // Built first but drawn second, as its order is higher. Half of red 200 over blue 100 gives
    // (100, 0, 50), and the green is then added whole. The other way round, the red quad would
    // halve the green.
    Build("Quad: {size: 50, order: 2, material: {_Color: '#006400', blend: additive}}");
    const Quad& red = *Build("{at: [0, 9, 0], Quad: {size: 50, order: 1, material: {_Color: '#C80000'}}}").Get<Quad>();
    red.material->SetFloat("_alpha", 0.5f);
    EXPECT_THAT(ColourAt(0, 0), IsNear(Vec3(100, 100, 50), kRounding));

    // An order of -1 would put this camera first, but as an overlay it still draws last and leaves
    // the rest of the picture as it was.
    BuildCameraAbove("overlay: true, order: -1, layers: overlay");
    Build("{Layer: {name: overlay}, Quad: {size: 10}}");
    EXPECT_THAT(ColourAt(0, 0), IsNear(Vec3(255), kRounding));
    EXPECT_THAT(ColourAt(20, 0), IsNear(Vec3(100, 100, 50), kRounding));
}

TEST_F(RendererTest, WhatIsDrawnKeepsTheOrderOfEnablingAsOthersLeave)
{
    const Camera& camera = *BuildCameraAbove().Get<Camera>();
    std::vector<Quad*> quads;
    for (int i = 0; i < 8; ++i)
        quads.push_back(
            Build("{at: [" + std::to_string(i * 10) + ", 0, 0], Quad: {size: 2, facing: ground}}").Get<Quad>());
    // Most leave, so that those left are packed together.
    for (const int i : {0, 2, 3, 5, 6})
        quads[i]->SetEnabled(false);
    // Enabled again, it joins at the end and does not get its old place back, so 20 comes after
    // 70.
    quads[2]->SetEnabled(true);

    // Alike in order and depth, they blend in the order they were added.
    ViewPlan plan;
    camera.Plan(plan);
    std::vector<float> drawnAt;
    const auto corners = plan.Translucent().Vertices();
    // Each quad has four corners, and the middle of its first two has the quad's own x.
    for (std::size_t first = 0; first < corners.size(); first += 4)
        drawnAt.push_back((corners[first].position.x + corners[first + 1].position.x) / 2);
    EXPECT_THAT(drawnAt, testing::ElementsAre(10, 40, 70, 20));
}

TEST_F(RendererTest, ACameraWithATextureLeavesTheScreenAlone)
{
    BuildCameraAbove();
    const Camera& camera = *BuildCameraAbove("textureSize: [64, 32], background: '#FFFFFF'").Get<Camera>();
    // The texture is made only when the camera first draws. The white background must go there and
    // leave the screen black.
    EXPECT_FALSE(camera.TargetTexture());
    EXPECT_EQ(ColourAt(0, 0), Vec3(0));
    EXPECT_EQ(camera.TargetTexture()->Width(), 64);
}

TEST_F(RendererTest, APictureShowsItsModelUprightAndFitted)
{
    const Image picture = ModelPictures::RenderEntry(
        DataFiles::Parse("{model: test-gun, size: [50, 50], yaw: 0, pitch: 0, fit: 0.8, shadow: false}", "test"));
    // The picture has two pixels to a unit of its size, so it is 100 wide. A fit of 0.8 leaves the
    // model 80 of them, from 10 to 90. The base reaches left in the lower half and the barrel
    // right in the upper, so an upside-down picture would fail.
    const auto isCovered = [&](int x, int y) { return picture.Pixel(x, y)[3] == 255; };
    EXPECT_FALSE(isCovered(8, 58));
    EXPECT_TRUE(isCovered(12, 58));
    EXPECT_FALSE(isCovered(12, 42));
    EXPECT_TRUE(isCovered(88, 42));
    EXPECT_FALSE(isCovered(92, 42));

    EXPECT_FALSE(ModelPictures::SizeOf("no-such-picture"));
    for (const std::string& name : ModelPictures::Names())
        EXPECT_TRUE(ModelPictures::SizeOf(name)) << name;
}

TEST_F(RendererTest, TheMeshesOfADroppedSceneLeaveTheGraphicsCard)
{
    Scene::Instantiate("gallery/world");
    RunSeconds(0.2f);
    // Meshes are uploaded by drawing, not by running the scene.
    EXPECT_EQ(Renderer::UploadedMeshCount(), 0U);
    ColourAt(0, 0);
    EXPECT_GT(Renderer::UploadedMeshCount(), 0U);

    Scene::Reset();
    // One frame more than the idle limit, so that a mesh unused since the reset has passed it.
    for (unsigned frame = 0; frame <= ResourceCache<int, int>::kIdleFrames; ++frame)
        Renderer::DrawOverlay();
    EXPECT_EQ(Renderer::UploadedMeshCount(), 0U);
}

} // namespace
