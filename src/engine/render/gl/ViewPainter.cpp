#include "engine/render/gl/ViewPainter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

void BlendPremultiplied()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState()
{
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST})
        glDisable(feature);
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

    const glm::ivec2 size = plan.View().pixels;
    const RenderTarget& target =
        _screenTargets.Get({size.x, size.y, _screenSamples}, [&] { return RenderTarget(size.x, size.y, _screenSamples); });
    PaintOffscreen(plan, target, false);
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

void ViewPainter::EndFrame()
{
    _meshes.EndFrame();
    _unlit.EndFrame();
    _screenTargets.EndFrame();
}

void ViewPainter::PaintOffscreen(const ViewPlan& plan, const RenderTarget& target, bool upsideDown)
{
    const SavedFramebuffer previous;
    if (!plan.Casters().empty()) {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        _meshes.PaintShadows(plan);
        ResetState();
    }

    target.Bind();
    PaintSky(plan.SkySettings(), upsideDown);

    const Mat4 viewProjection = glm::scale(Mat4(1), Vec3(1, upsideDown ? -1 : 1, 1)) * plan.View().ViewProjection();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    _meshes.PaintLit(plan, viewProjection, upsideDown);
    glDisable(GL_CULL_FACE);
    PaintTranslucent(plan, viewProjection);

    ResetState();
    target.Resolve();
}

void ViewPainter::PaintSky(const Sky& sky, bool upsideDown)
{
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
    glDepthMask(GL_FALSE);
    BlendPremultiplied();
    _unlit.Paint(plan.Translucent(), viewProjection);
}
