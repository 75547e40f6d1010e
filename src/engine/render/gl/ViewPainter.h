#pragma once

#include "engine/render/frame/ViewPlan.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/UnlitPainter.h"

/// Turns plans into OpenGL calls. Each operation ends on the framebuffer it began on, with depth testing, culling
/// and blending off.
class ViewPainter {
public:
    static constexpr int kSamples = 4;

    /// Draws a view over the bound framebuffer, through a material's shader when one is given.
    void PaintToScreen(const ViewPlan& plan, const Material* filter);
    /// Of what is painted to the screen.
    void SetAntiAliasing(bool on) { _screenSamples = on ? kSamples : 0; }
    /// Draws a view into a target, top row first like every other texture.
    void PaintToTexture(const ViewPlan& plan, const RenderTarget& target);
    /// Draws a view into a picture with premultiplied alpha.
    Image PaintToImage(const ViewPlan& plan);

    /// Frees what has not been drawn for some seconds.
    void EndFrame();
    std::size_t MeshCount() const { return _meshes.MeshCount(); }

private:
    void PaintOffscreen(const ViewPlan& plan, const RenderTarget& target, bool upsideDown);
    void PaintShadows(const ViewPlan& plan);
    void PaintView(const ViewPlan& plan, bool upsideDown);
    const RenderTarget& SharedTarget(glm::ivec2 size, int samples);
    void PaintSky(const Sky& sky, bool upsideDown);
    void PaintTranslucent(const ViewPlan& plan, const Mat4& viewProjection);

    MeshPainter _meshes;
    UnlitPainter _unlit;
    Shader _skyShader{"sky"};
    GlObject _emptyVertexArray{GlObject::Kind::VertexArray};
    int _screenSamples = kSamples;
    /// By width, height and samples.
    ResourceCache<std::array<int, 3>, RenderTarget> _sharedTargets;
};
