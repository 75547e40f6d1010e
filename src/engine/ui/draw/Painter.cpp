#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/ui/text/Font.h"

namespace {

constexpr std::size_t kQuadsPerCall = 4096;
/// How far a glyph's field reaches beyond its edge, in ems.
constexpr float kFieldReach = static_cast<float>(GlyphField::kSpread) / GlyphField::kPixelsPerEm;
constexpr float kFieldEdge = 128.0f / 255;
/// The height over which a letter's gradient runs, in ems.
constexpr float kCapitalHeight = 0.68f;

/// Up to this many texels to a pixel, the general shader too reads a picture's full-size level.
constexpr float kFullSizeDensity = 2.35f;
/// In pixels. On a smaller picture the plain shader saves less than a new draw call costs.
constexpr float kBroadArea = 10000;

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

} // namespace

Painter::Painter() : _vertices(kQuadsPerCall * 4)
{
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad)
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));

    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, style));
    glBindVertexArray(0);
}

void Painter::Begin(const Box& canvas, Vec2 pixels)
{
    _canvas = _clip = canvas;
    _pixelsPerUnit = pixels / canvas.Size();
    _picture = nullptr;
    _drawCalls = 0;
    glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
}

void Painter::End()
{
    Flush();
}

void Painter::Place(const Placement& placement, float alpha, float brightness, const Box& clip)
{
    if (clip != _clip)
        Flush();
    _clip = clip;
    _placement = placement;
    _alpha = alpha;
    _brightness = brightness;
}

void Painter::DrawMesh(const SpriteAtlas::Region& picture, std::span<const MeshQuad> mesh, const Box& box,
                       const Paint& paint)
{
    if (_picture && picture.texture != _picture)
        Flush();
    _picture = picture.texture;

    const bool plain = paint.bottom == paint.top;
    const Rgba plainColor = Pack(paint, 0);
    const Vec2 style(paint.greyed ? 1 : 0, 0);
    const Vec2 pixels = _placement.Apply(box).Size() * _pixelsPerUnit;
    const bool isWorthIt = (_brush == Brush::Plain && _quadCount > 0) || pixels.x * pixels.y >= kBroadArea;
    const bool prefersPlain = isWorthIt && !paint.greyed;
    const Vec2 uvSize = picture.uv.Size();
    for (const MeshQuad& quad : mesh) {
        MeshQuad placed = quad;
        for (MeshCorner& corner : placed)
            corner = {_placement.Apply(corner.position), picture.uv.min + uvSize * corner.uv};
        Vertex* vertices = AddQuad(prefersPlain && !NeedsMipmap(placed) ? Brush::Plain : Brush::General);
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Rgba color = plain ? plainColor : Pack(paint, (quad[i].position.y - box.min.y) / box.Size().y);
            vertices[i] = {placed[i].position, placed[i].uv, color, style};
        }
    }
}

bool Painter::NeedsMipmap(const MeshQuad& onCanvas) const
{
    const auto pixelsTo = [&](int corner) {
        return glm::distance(onCanvas[0].position, onCanvas[corner].position) * _pixelsPerUnit.y;
    };
    const auto isFullSizeTo = [&](int corner) {
        const Vec2 texels = (onCanvas[corner].uv - onCanvas[0].uv) * Vec2(_picture->Width(), _picture->Height());
        return glm::length(texels) <= kFullSizeDensity * pixelsTo(corner);
    };
    return !isFullSizeTo(1) || !isFullSizeTo(3);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, float grow, const Paint& paint)
{
    const GlyphAtlas::Region* region = _glyphs.Find(glyph);
    if (!region) {
        Flush();
        _glyphs.Clear();
        region = _glyphs.Find(glyph);
    }
    if (!region || region->area.IsEmpty())
        return;

    const float pixelsPerEm = fontSize * _pixelsPerUnit.y * glm::length(_placement.yAxis);
    const float growth = std::min(grow / fontSize, kFieldReach * 0.8f);
    const Vec2 style(kFieldEdge - 0.5f * growth / kFieldReach, std::max(2 * kFieldReach * pixelsPerEm, 1.0f));

    // Most of the field's margin would come out clear, so it is not drawn at all.
    const float trim = std::max(kFieldReach - growth - 1 / pixelsPerEm, 0.5f / GlyphField::kPixelsPerEm);
    const Vec2 low = region->area.min + trim, high = region->area.max - trim;
    const Vec2 uvTrim = region->uv.Size() * trim / region->area.Size();
    const Rgba bottom = Pack(paint, low.y / kCapitalHeight), top = Pack(paint, high.y / kCapitalHeight);

    const MeshQuad quad =
        QuadOf({pen + low * fontSize, pen + high * fontSize}, {region->uv.min + uvTrim, region->uv.max - uvTrim});
    Vertex* vertices = AddQuad(Brush::General);
    for (std::size_t i = 0; i < quad.size(); ++i)
        vertices[i] = {_placement.Apply(quad[i].position), quad[i].uv, i == 1 || i == 2 ? top : bottom, style};
}

Painter::Rgba Painter::Pack(const Paint& paint, float height) const
{
    const float share = std::clamp(height, 0.0f, 1.0f);
    const auto blend = [share](float bottom, float top) {
        return std::clamp(bottom + (top - bottom) * share, 0.0f, 1.0f);
    };
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(value * 255)); };
    const float alpha = blend(paint.bottom.a, paint.top.a) * _alpha;
    const float light = alpha * _brightness;
    // With premultiplied alpha, light that covers nothing is added.
    return {byte(blend(paint.bottom.r, paint.top.r) * light), byte(blend(paint.bottom.g, paint.top.g) * light),
            byte(blend(paint.bottom.b, paint.top.b) * light), byte(paint.additive ? 0 : alpha)};
}

Painter::Vertex* Painter::AddQuad(Brush brush)
{
    if (_quadCount == kQuadsPerCall || brush != _brush)
        Flush();
    _brush = brush;
    return &_vertices[4 * _quadCount++];
}

void Painter::Flush()
{
    if (_quadCount == 0)
        return;

    // A model picture may have been rendered since the last call, so no state is taken for granted.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::ivec2 low = glm::round((_clip.min - _canvas.min) * _pixelsPerUnit);
    const glm::ivec2 high = glm::round((_clip.max - _canvas.min) * _pixelsPerUnit);
    if (_clip != _canvas)
        glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);

    const Shader& shader = _brush == Brush::Plain ? _plainShader : _generalShader;
    shader.Use();
    shader.Set("uCanvasSize", _canvas.Size());
    if (_brush == Brush::Plain) {
        _picture->BindFullSize();
    } else {
        shader.Set("uGlyphs", 1);
        _glyphs.Page().Bind(1);
        (_picture ? *_picture : _glyphs.Page()).Bind(0);
    }

    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadCount * 4 * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    _quadCount = 0;
    ++_drawCalls;
}
