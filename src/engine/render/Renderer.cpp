/*
 * Runs the cameras through one shared plan and one painter to fill textures, the screen and the
 * overlay. Each camera's plan must be painted or counted before the next camera overwrites it.
 * DrawWorld clears the screen, so it comes before DrawOverlay, which also ends the painter's
 * frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/ViewPainter.h"

namespace {

constexpr Color kEmptyScreen = Color::Hex(0x111A33);

std::unique_ptr<ViewPainter> painter;
bool antiAliasing = true;
/// One plan serves each camera in turn, so that its memory is reused.
ViewPlan sharedPlan;

ViewPainter& Painter()
{
    // Created on first use, because BeginDrawing has to run before the painter exists.
    if (!painter) {
        Platform::Current().BeginDrawing();
        painter = std::make_unique<ViewPainter>();
    }
    // Applied on each call, so a changed setting reaches an existing painter.
    painter->SetAntiAliasing(antiAliasing);
    return *painter;
}

std::vector<Camera*> CamerasInOrder(bool overlay)
{
    std::vector<Camera*> cameras;
    std::ranges::copy_if(Camera::Running(), std::back_inserter(cameras),
                         [overlay](const Camera* camera) { return camera->overlay == overlay; });
    // Stable, so cameras of equal order stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

} // namespace

FrameCost Renderer::PrepareFrame()
{
    FrameCost cost;
    // Plans without painting. The sums do not depend on order, so the cameras need no sorting.
    for (const Camera* camera : Camera::Running()) {
        camera->Plan(sharedPlan);
        cost.draws += sharedPlan.DrawCount();
        cost.triangles += sharedPlan.TriangleCount();
    }
    return cost;
}

void Renderer::SetAntiAliasing(bool on)
{
    antiAliasing = on;
}

void Renderer::DrawTextures()
{
    for (Camera* camera : CamerasInOrder(false)) {
        // Cameras with a texture size are handled here and skipped by DrawWorld, so none is
        // painted by both.
        if (!camera->textureSize)
            continue;
        camera->Plan(sharedPlan);
        Painter().PaintToTexture(sharedPlan, camera->Target());
    }
}

void Renderer::DrawWorld()
{
    ViewPainter& views = Painter();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : CamerasInOrder(false)) {
        if (camera->textureSize)
            continue;
        camera->Plan(sharedPlan);
        views.PaintToScreen(sharedPlan, camera->filter.get());
    }
}

void Renderer::DrawOverlay()
{
    for (const Camera* camera : CamerasInOrder(true)) {
        camera->Plan(sharedPlan);
        Painter().PaintToScreen(sharedPlan, camera->filter.get());
    }
    Painter().EndFrame();
}

Image Renderer::Snapshot(const ViewPlan& plan)
{
    Image image = Painter().PaintToImage(plan);
    // The painted colours are multiplied by alpha, whereas an Image holds straight alpha.
    image.Unpremultiply();
    return image;
}

void Renderer::Finish()
{
    glFinish();
}

Image Renderer::CaptureScreen()
{
    Image image = RenderTarget::ReadPixels(Screen::Width(), Screen::Height());
    // Blending leaves any alpha in the framebuffer, but a screen is opaque.
    for (std::size_t alpha = Image::kChannels - 1; alpha < image.Pixels().size(); alpha += Image::kChannels)
        image.Pixels()[alpha] = 255;
    return image;
}

std::size_t Renderer::UploadedMeshCount()
{
    // Asks the pointer directly, since Painter() would create a painter just to count nothing.
    return painter ? painter->MeshCount() : 0;
}

void Renderer::Shutdown()
{
    // A later call to Painter() would build a new one.
    painter.reset();
    sharedPlan = {};
}
