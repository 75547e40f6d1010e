/*
 * Paints a planned view to the screen, into a target or into a picture. A full view runs shadows
 * first, then sky, lit meshes and translucent things. OpenGL state is shared by all these steps,
 * so every painting operation resets it before it draws. Views that end up as textures or pictures
 * are drawn upside down, so that their top row comes first.
 */
#include "engine/render/gl/ViewPainter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Heap.h"

namespace {

/// Pictures are drawn in tiles, because a multisampled target for each would be slow to make, and some very large.
constexpr int kTileSide = 448;
constexpr std::array kTileTarget{kTileSide, kTileSide, ViewPainter::kSamples};

// Colours already carry their alpha, so the source is added whole: (0.5, 0, 0, 0.5) over opaque
// blue (0, 0, 1, 1) gives (0.5, 0, 0.5, 1).
void BlendPremultiplied()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState()
{
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST})
        glDisable(feature);
    // `glClear` obeys the depth mask, so a mask left off by PaintTranslucent would keep the next
    // view or tile from clearing its depth.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
}

} // namespace

void ViewPainter::PaintToScreen(const ViewPlan& plan, const Material* filter)
{
    ResetState();
    const float cover = plan.SkySettings().background.a;
    if (cover == 0 && plan.Opaque().empty() && !filter) {
        // Soft sprites alone gain nothing from multisampling, so they go straight to the screen.
        PaintTranslucent(plan, plan.View().ViewProjection());
        ResetState();
        return;
    }

    const RenderTarget& target = SharedTarget(plan.View().pixels, _screenSamples);
    PaintOffscreen(plan, target, false);
    // Nothing beneath an opaque background shows through, so without a filter a plain copy will
    // do.
    if (cover == 1 && !filter) {
        target.CopyOut();
        return;
    }
    if (cover < 1)
        BlendPremultiplied();
    _unlit.PaintPicture(target.ColorTexture(), filter);
    ResetState();
}

void ViewPainter::PaintToTexture(const ViewPlan& plan, const RenderTarget& target)
{
    ResetState();
    PaintOffscreen(plan, target, true);
}

Image ViewPainter::PaintToImage(const ViewPlan& plan)
{
    const SavedFramebuffer previous;
    ResetState();
    // Shadows are painted once and serve every tile.
    PaintShadows(plan);

    const glm::ivec2 size = plan.View().pixels;
    const RenderTarget& tile = SharedTarget(glm::ivec2(kTileSide), kSamples);
    Image image(size.x, size.y);
    for (int top = 0; top < size.y; top += kTileSide) {
        for (int left = 0; left < size.x; left += kTileSide) {
            tile.Bind();
            // The viewport keeps the size of the whole picture and slides it past the tile. With
            // left at 448 it starts at -448, so column 448 of the picture lands in column 0 of the
            // tile.
            glViewport(-left, -top, size.x, size.y);
            PaintView(plan, true);
            tile.Resolve();
            tile.ReadInto(image, left, top);
        }
    }
    return image;
}

void ViewPainter::EndFrame()
{
    _meshes.EndFrame();
    _unlit.EndFrame();
    _sharedTargets.EndFrame();
}

const RenderTarget& ViewPainter::SharedTarget(glm::ivec2 size, int samples)
{
    // A window that is being resized would leave a target behind at every size it passes.
    const std::array key{size.x, size.y, samples};
    // Asking for the tile target frees nothing, so the screen's target survives a PaintToImage.
    if (key != kTileTarget)
        _sharedTargets.FreeIf([&](const std::array<int, 3>& other) { return other != key && other != kTileTarget; });
    return _sharedTargets.Get(key, [&] {
        Heap::ReturnFreedMemory();
        return RenderTarget(size.x, size.y, samples);
    });
}

void ViewPainter::PaintOffscreen(const ViewPlan& plan, const RenderTarget& target, bool upsideDown)
{
    const SavedFramebuffer previous;
    PaintShadows(plan);
    target.Bind();
    PaintView(plan, upsideDown);
    target.Resolve();
}

void ViewPainter::PaintShadows(const ViewPlan& plan)
{
    if (plan.Casters().empty())
        return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    _meshes.PaintShadows(plan);
    ResetState();
}

void ViewPainter::PaintView(const ViewPlan& plan, bool upsideDown)
{
    PaintSky(plan.SkySettings(), upsideDown);

    // Mirroring y reverses the winding that culling goes by, so PaintLit is told of it too.
    const Mat4 viewProjection = glm::scale(Mat4(1), Vec3(1, upsideDown ? -1 : 1, 1)) * plan.View().ViewProjection();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    _meshes.PaintLit(plan, viewProjection, upsideDown);
    glDisable(GL_CULL_FACE);
    PaintTranslucent(plan, viewProjection);
    ResetState();
}

void ViewPainter::PaintSky(const Sky& sky, bool upsideDown)
{
    // Alpha becomes 1 before the scaling, or it would end up squared: (1, 0.5, 0) at alpha 0.5
    // becomes (0.5, 0.25, 0, 0.5).
    const Color background = sky.background.WithAlpha(1) * sky.background.a;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (sky.height <= 0)
        return;
    _skyShader.Use();
    _skyShader.Set("uHeight", sky.height);
    _skyShader.Set("uUp", upsideDown ? -1.0f : 1.0f);
    _skyShader.Set("uTop", sky.top);
    _skyShader.Set("uMiddle", sky.middle);
    _skyShader.Set("uBottom", background);
    glBindVertexArray(_emptyVertexArray.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ViewPainter::PaintTranslucent(const ViewPlan& plan, const Mat4& viewProjection)
{
    // Without depth writes, a translucent thing cannot cut out another that is drawn after it.
    glDepthMask(GL_FALSE);
    BlendPremultiplied();
    _unlit.Paint(plan.Translucent(), viewProjection);
}
