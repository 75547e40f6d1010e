/*
 * Draws into a texture, by way of multisampled renderbuffers when more than one sample is asked
 * for. Bind chooses the surface to draw on, and Resolve must follow the drawing before the texture
 * is sampled, copied or read, since samples reach it only there. SavedFramebuffer puts the earlier
 * binding and viewport back around work that has to disturb them.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace {

// Works on whichever framebuffer is bound at the time. Zero samples gives ordinary storage.
void Attach(const GlObject& renderbuffer, GLenum attachment, GLenum format, int samples, const Texture& sizedLike)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, sizedLike.Width(), sizedLike.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}

} // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _texture(width, height)
{
    const SavedFramebuffer previous;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // One sample or fewer becomes 0, which means no multisampling; asking for 8 where the driver
    // allows 4 gives 4.
    samples = samples > 1 ? std::min(samples, mostSamples) : 0;
    if (samples > 0) {
        _sampledFramebuffer.emplace(GlObject::Kind::Framebuffer);
        _sampledColor.emplace(GlObject::Kind::Renderbuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer->Id());
        Attach(*_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, _texture);
    }
    // Depth joins the framebuffer bound last: the sampled one if there is one, otherwise the
    // texture's. Its sample count has to equal the colour's, or the framebuffer is incomplete.
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, _texture);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer ? _sampledFramebuffer->Id() : _framebuffer.Id());
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::Resolve() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (!_sampledFramebuffer)
        return;
    // The line above bound the texture for both reading and drawing; now only the reading side
    // moves to the samples, so the blit averages them into the texture. Resolving needs rectangles
    // of equal size.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer->Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
}

void RenderTarget::CopyOut() const
{
    // Only the reading side changes below, so the blit still draws to the caller's framebuffer; on
    // leaving, both sides are bound to it again.
    const SavedFramebuffer destination;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::ReadInto(Image& image, int left, int top) const
{
    const SavedFramebuffer previous;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    // Makes rows land a whole picture's width apart, not the width read. With a picture 100 wide
    // and `left` at 80, a target 64 wide gives 20 columns. The setting is global, so it is reset
    // afterwards.
    glPixelStorei(GL_PACK_ROW_LENGTH, image.Width());
    glReadPixels(0, 0, std::min(Width(), image.Width() - left), std::min(Height(), image.Height() - top), GL_RGBA,
                 GL_UNSIGNED_BYTE, image.Pixel(left, top));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

Image RenderTarget::ReadPixels(int width, int height)
{
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // GL hands over the bottom row first.
    image.FlipVertically();
    return image;
}

SavedFramebuffer::SavedFramebuffer()
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
}

void SavedFramebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_framebuffer));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}
