#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/ui/text/Font.h"

namespace {

/// As many as 16-bit indices reach. Room for a quarter of them is made at first.
constexpr std::size_t kMostQuads = 16384;
constexpr std::size_t kFirstQuads = kMostQuads / 4;
/// How far a glyph's field reaches beyond its edge, in ems.
constexpr float kFieldReach = static_cast<float>(GlyphField::kSpread) / GlyphField::kPixelsPerEm;
constexpr float kFieldEdge = 128.0f / 255;
/// The height over which a letter's gradient runs, in ems.
constexpr float kCapitalHeight = 0.68f;

/// Up to this many texels to a pixel, the general shader too reads a picture's full-size level.
constexpr float kFullSizeDensity = 2.35f;
/// In pixels: about as many as the plain shader must draw to save what a draw call costs.
constexpr float kBroadArea = 10000;
/// How many batches back a quad may look for one to join.
constexpr std::size_t kLookBack = 16;

/// Along x, corner 0 of a quad laid as `QuadOf` lays it faces corner 3, and 1 faces 2; along y, 0 faces 1, and 3
/// faces 2.
constexpr std::array<std::array<std::array<std::size_t, 2>, 2>, 2> kFacing{{{{{0, 3}, {1, 2}}}, {{{0, 1}, {3, 2}}}}};
/// How far within the screen's edge a quad cut at it ends, in pixels: short of any sample, and far enough that the
/// driver's own sums cannot carry the corner past the edge again.
constexpr float kCutInset = 1.0f / 64;

/// Whether the quad is a rectangle upright on the canvas with its corners laid as `QuadOf` lays them, and its picture
/// lies on it unbent, so that any point of it may be had from two of its sides.
bool IsUprightAndFlat(const MeshQuad& quad)
{
    const auto at = [&](std::size_t corner) { return quad[corner].position; };
    return at(0).x == at(1).x && at(3).x == at(2).x && at(0).y == at(3).y && at(1).y == at(2).y &&
           quad[0].uv + quad[2].uv == quad[1].uv + quad[3].uv;
}

/// Around the corners.
Box Around(const MeshQuad& quad)
{
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {{left, bottom}, {right, top}};
}

/// Whether the boxes share so much as a point.
bool Touch(const Box& a, const Box& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

} // namespace

Painter::Painter() : _vertices(kFirstQuads * 4)
{
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad)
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
    _pixels = pixels;
    _pixelsPerUnit = pixels / canvas.Size();
    _canvas = canvas;
    const Vec2 inset = kCutInset / _pixelsPerUnit;
    _onScreen = {canvas.min + inset, canvas.max - inset};
    Place({}, 1, 1, canvas);
    _picture = nullptr;
    _drawCalls = 0;
}

void Painter::End()
{
    DrawGathered();
}

void Painter::Place(const Placement& placement, float alpha, float brightness, const Box& clip)
{
    _clip = clip;
    // A pixel that the clip reaches into is drawn, and with it every sample that falls in it.
    const Vec2 pixel = 1.0f / _pixelsPerUnit;
    _reach = {clip.min - pixel, clip.max + pixel};
    _placement = placement;
    _alpha = alpha;
    _brightness = brightness;
}

void Painter::DrawMesh(const SpriteAtlas::Region& picture, std::span<const MeshQuad> mesh, const Box& box,
                       const Paint& paint)
{
    _picture = picture.texture;

    const bool plain = paint.bottom == paint.top;
    const Rgba plainColor = plain ? PackPlain(paint) : Rgba{};
    // With premultiplied alpha, a colour of nothing but zeros leaves the screen as it was.
    if (plain && plainColor == Rgba{})
        return;
    const Vec2 style(paint.greyed ? 1 : 0, 0);
    const Vec2 pixels = _placement.Apply(box).Size() * _pixelsPerUnit;
    const bool mayBePlain = !paint.greyed && (pixels.x * pixels.y >= kBroadArea || TakesPlain());
    const Vec2 uvSize = picture.uv.Size();
    for (const MeshQuad& quad : mesh) {
        MeshQuad placed = quad;
        for (MeshCorner& corner : placed)
            corner = {_placement.Apply(corner.position), picture.uv.min + uvSize * corner.uv};
        const Box around = Around(placed);
        // What of it lies within reach of the clip; empty when it covers nothing there.
        const Box covered = around.Intersection(_reach);
        if (covered.IsEmpty())
            continue;
        std::array<Rgba, 4> colors{plainColor, plainColor, plainColor, plainColor};
        if (!plain) {
            for (std::size_t i = 0; i < quad.size(); ++i)
                colors[i] = Pack(paint, (quad[i].position.y - box.min.y) / box.Size().y);
            if (colors == std::array<Rgba, 4>{})
                continue;
        }
        const bool isPlain = mayBePlain && !NeedsMipmap(placed);
        const float plainPixels = isPlain ? PixelsCovered(placed) : 0;
        if (!KeepOnScreen(placed, around, colors))
            continue;
        Vertex* vertices = AddQuad(isPlain ? Brush::Plain : Brush::General, covered, plainPixels);
        for (std::size_t i = 0; i < quad.size(); ++i)
            vertices[i] = {placed[i].position, placed[i].uv, colors[i], style};
    }
}

bool Painter::TakesPlain() const
{
    return !_batches.empty() && _batches.back().brush == Brush::Plain && _batches.back().picture == _picture &&
           _batches.back().clip == _clip;
}

float Painter::PixelsCovered(const MeshQuad& onCanvas) const
{
    const Vec2 across = (onCanvas[2].position - onCanvas[0].position) * _pixelsPerUnit;
    const Vec2 down = (onCanvas[3].position - onCanvas[1].position) * _pixelsPerUnit;
    return std::abs(across.x * down.y - across.y * down.x) / 2;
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
        DrawGathered();
        _glyphs.Clear();
        region = _glyphs.Find(glyph);
    }
    if (!region || region->area.IsEmpty())
        return;
    // Letters need no picture, and so may join a batch of any.
    _picture = nullptr;

    const float pixelsPerEm = fontSize * _pixelsPerUnit.y * glm::length(_placement.yAxis);
    const float growth = std::min(grow / fontSize, kFieldReach * 0.8f);
    const Vec2 style(kFieldEdge - 0.5f * growth / kFieldReach, std::max(2 * kFieldReach * pixelsPerEm, 1.0f));

    // Most of the field's margin would come out clear, so it is not drawn at all.
    const float trim = std::max(kFieldReach - growth - 1 / pixelsPerEm, 0.5f / GlyphField::kPixelsPerEm);
    const Vec2 low = region->area.min + trim, high = region->area.max - trim;
    const Vec2 uvTrim = region->uv.Size() * trim / region->area.Size();
    const bool plain = paint.bottom == paint.top;
    const Rgba bottom = plain ? PackPlain(paint) : Pack(paint, low.y / kCapitalHeight);
    const Rgba top = plain ? bottom : Pack(paint, high.y / kCapitalHeight);
    if (bottom == Rgba{} && top == Rgba{})
        return;

    MeshQuad quad =
        QuadOf({pen + low * fontSize, pen + high * fontSize}, {region->uv.min + uvTrim, region->uv.max - uvTrim});
    for (MeshCorner& corner : quad)
        corner.position = _placement.Apply(corner.position);
    const Box around = Around(quad);
    const Box covered = around.Intersection(_reach);
    if (covered.IsEmpty())
        return;
    std::array<Rgba, 4> colors{bottom, top, top, bottom};
    if (!KeepOnScreen(quad, around, colors))
        return;
    Vertex* vertices = AddQuad(Brush::General, covered);
    for (std::size_t i = 0; i < quad.size(); ++i)
        vertices[i] = {quad[i].position, quad[i].uv, colors[i], style};
}

bool Painter::KeepOnScreen(MeshQuad& quad, const Box& around, std::array<Rgba, 4>& colors) const
{
    if ((_onScreen.Contains(around.min) && _onScreen.Contains(around.max)) || !IsUprightAndFlat(quad))
        return true;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = _onScreen.min[axis], high = _onScreen.max[axis];
        for (const auto [near, far] : kFacing[axis]) {
            const MeshCorner a = quad[near], b = quad[far];
            const Rgba aColor = colors[near], bColor = colors[far];
            const auto [least, most] = std::minmax(a.position[axis], b.position[axis]);
            if (most < low || least > high)
                return false;
            // A corner moves along its side to the edge, taking the picture and the colour there with it.
            const auto cut = [&](std::size_t corner, const MeshCorner& end, Rgba endColor, const MeshCorner& other,
                                 Rgba otherColor) {
                const float edge = std::clamp(end.position[axis], low, high);
                if (edge == end.position[axis])
                    return;
                const float share = (edge - end.position[axis]) / (other.position[axis] - end.position[axis]);
                quad[corner].position = end.position + (other.position - end.position) * share;
                quad[corner].position[axis] = edge;
                quad[corner].uv = end.uv + (other.uv - end.uv) * share;
                for (std::size_t channel = 0; channel < endColor.size(); ++channel)
                    colors[corner][channel] = static_cast<std::uint8_t>(
                        std::lround(endColor[channel] + (otherColor[channel] - endColor[channel]) * share));
            };
            cut(near, a, aColor, b, bColor);
            cut(far, b, bColor, a, aColor);
        }
    }
    return true;
}

Painter::Rgba Painter::Pack(const Paint& paint, float height) const
{
    const float share = std::clamp(height, 0.0f, 1.0f);
    const auto blend = [share](float bottom, float top) {
        return std::clamp(bottom + (top - bottom) * share, 0.0f, 1.0f);
    };
    const auto byte = [](float value) {
        // Rounds to the nearest, and a tie to the even one, as lrint does: a float that large keeps no fraction.
        constexpr float kNoFraction = 8388608;
        return static_cast<std::uint8_t>(value * 255 + kNoFraction - kNoFraction);
    };
    const float alpha = blend(paint.bottom.a, paint.top.a) * _alpha;
    const float light = alpha * _brightness;
    // With premultiplied alpha, light that covers nothing is added.
    return {byte(blend(paint.bottom.r, paint.top.r) * light), byte(blend(paint.bottom.g, paint.top.g) * light),
            byte(blend(paint.bottom.b, paint.top.b) * light), byte(paint.additive ? 0 : alpha)};
}

Painter::Rgba Painter::PackPlain(const Paint& paint)
{
    PackedPaint& last = _lastPlain;
    if (last.color != paint.bottom || last.additive != paint.additive || last.alpha != _alpha ||
        last.brightness != _brightness)
        last = {paint.bottom, paint.additive, _alpha, _brightness, Pack(paint, 0)};
    return last.packed;
}

Painter::Vertex* Painter::AddQuad(Brush brush, const Box& covered, float plainPixels)
{
    if (_quadCount == kMostQuads)
        DrawGathered();
    if (_vertices.size() == 4 * _quadCount)
        _vertices.resize(2 * _vertices.size());

    // Most quads join the last batch.
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    const bool joinsLast = last && last->brush == brush && last->clip == _clip &&
                           (!last->picture || !_picture || last->picture == _picture);
    Batch& batch = joinsLast ? _batches.back() : _batches[BatchFor(brush, covered)];
    batch.bounds = batch.quadCount == 0 ? covered : batch.bounds.Union(covered);
    ++batch.quadCount;
    batch.plainPixels += plainPixels;
    if (!batch.picture)
        batch.picture = _picture;
    const auto quad = static_cast<std::uint32_t>(_quadCount);
    if (batch.lastRun != kNoRun && _runs[batch.lastRun].firstQuad + _runs[batch.lastRun].quadCount == quad) {
        ++_runs[batch.lastRun].quadCount;
    } else {
        const auto run = static_cast<std::uint32_t>(_runs.size());
        _runs.push_back({.firstQuad = quad, .quadCount = 1});
        (batch.lastRun == kNoRun ? batch.firstRun : _runs[batch.lastRun].next) = run;
        batch.lastRun = run;
    }
    return &_vertices[4 * _quadCount++];
}

std::size_t Painter::BatchFor(Brush brush, const Box& covered)
{
    const Batch next{.brush = brush, .picture = _picture, .clip = _clip};
    const std::size_t count = _batches.size();
    // The quad may be drawn before any batch that it does not touch, so it goes back as far as it can: into the
    // earliest batch there of its own picture, or else into the batch that it touches if that takes it in, or else
    // into a new one as far back. It goes into no other batch that takes it in, whose reach it would only widen, so
    // that less stands in the way of what follows.
    std::size_t earliest = count;
    std::optional<std::size_t> joined;
    for (std::size_t i = count; i > 0 && count - i < kLookBack; --i) {
        const Batch& batch = _batches[i - 1];
        const bool joins = Joins(batch, next);
        if (joins && batch.picture == next.picture)
            joined = i - 1;
        if (Touch(batch.bounds, covered)) {
            if (joins && !joined)
                joined = i - 1;
            break;
        }
        earliest = i - 1;
    }
    if (joined)
        return *joined;
    _batches.insert(_batches.begin() + static_cast<std::ptrdiff_t>(earliest), next);
    return earliest;
}

bool Painter::Joins(const Batch& batch, const Batch& next)
{
    // Letters are read from their own texture, so a batch of them alone takes any picture in.
    return batch.brush == next.brush && batch.clip == next.clip &&
           (!batch.picture || !next.picture || batch.picture == next.picture);
}

void Painter::Append(Batch& batch, const Batch& next)
{
    batch.quadCount += next.quadCount;
    batch.plainPixels += next.plainPixels;
    batch.bounds = batch.bounds.Union(next.bounds);
    if (!batch.picture)
        batch.picture = next.picture;
    Run& last = _runs[batch.lastRun];
    const Run& first = _runs[next.firstRun];
    if (last.firstQuad + last.quadCount != first.firstQuad) {
        last.next = next.firstRun;
        batch.lastRun = next.lastRun;
        return;
    }
    last.quadCount += first.quadCount;
    last.next = first.next;
    if (next.lastRun != next.firstRun)
        batch.lastRun = next.lastRun;
}

void Painter::UploadInOrder()
{
    // The buffer keeps its storage from frame to frame: fresh storage every frame costs the driver an allocation and
    // the pages' first touch, more than the copy itself. By the next frame the last one's draws are done with it.
    if (4 * _quadCount * sizeof(Vertex) > _bufferBytes) {
        _bufferBytes = _vertices.size() * sizeof(Vertex);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferBytes), nullptr, GL_STREAM_DRAW);
    }
    // A stretch of quads that were gathered one after another and are drawn so goes up in one piece. In quads.
    std::size_t to = 0, from = 0, length = 0;
    const auto send = [&] {
        constexpr std::size_t kQuadBytes = 4 * sizeof(Vertex);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(to * kQuadBytes),
                        static_cast<GLsizeiptr>(length * kQuadBytes), &_vertices[4 * from]);
    };
    std::size_t place = 0;
    for (Batch& batch : _batches) {
        batch.firstQuad = place;
        for (std::uint32_t index = batch.firstRun; index != kNoRun; index = _runs[index].next) {
            const Run& run = _runs[index];
            if (length > 0 && from + length == run.firstQuad) {
                length += run.quadCount;
            } else {
                if (length > 0)
                    send();
                to = place;
                from = run.firstQuad;
                length = run.quadCount;
            }
            place += run.quadCount;
        }
    }
    send();
}

void Painter::JoinBatches()
{
    std::size_t joined = 0;
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        Batch batch = _batches[i];
        Batch* previous = joined > 0 ? &_batches[joined - 1] : nullptr;
        if (batch.brush == Brush::Plain) {
            // The general brush reads these pictures at full size too, and draws them alike.
            Batch general = batch;
            general.brush = Brush::General;
            general.plainPixels = 0;
            const Batch* next = i + 1 < _batches.size() ? &_batches[i + 1] : nullptr;
            const int callsSpared = int{previous && Joins(*previous, general)} + int{next && Joins(general, *next)};
            if (batch.plainPixels < static_cast<float>(callsSpared) * kBroadArea)
                batch = general;
        }
        if (previous && Joins(*previous, batch))
            Append(*previous, batch);
        else
            _batches[joined++] = batch;
    }
    _batches.resize(joined);
}

void Painter::DrawGathered()
{
    if (_quadCount == 0)
        return;
    JoinBatches();

    // Model pictures may have been rendered while the quads were gathered, so no state is taken for granted.
    glViewport(0, 0, static_cast<GLsizei>(_pixels.x), static_cast<GLsizei>(_pixels.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _plainShader.Use();
    _plainShader.Set("uCanvasSize", _canvas.Size());
    _generalShader.Use();
    _generalShader.Set("uCanvasSize", _canvas.Size());
    _generalShader.Set("uGlyphs", 1);
    _glyphs.Page().Bind(1);

    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    UploadInOrder();
    const Batch* previous = nullptr;
    for (const Batch& batch : _batches) {
        Use(batch, previous);
        const std::size_t firstIndex = batch.firstQuad * 6;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glDrawRangeElements(GL_TRIANGLES, static_cast<GLuint>(batch.firstQuad * 4),
                            static_cast<GLuint>((batch.firstQuad + batch.quadCount) * 4 - 1),
                            static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT,
                            reinterpret_cast<void*>(firstIndex * sizeof(std::uint16_t)));
        ++_drawCalls;
        previous = &batch;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    _batches.clear();
    _runs.clear();
    _quadCount = 0;
}

void Painter::Use(const Batch& batch, const Batch* previous) const
{
    if (!previous || batch.clip != previous->clip) {
        const glm::ivec2 low = glm::round((batch.clip.min - _canvas.min) * _pixelsPerUnit);
        const glm::ivec2 high = glm::round((batch.clip.max - _canvas.min) * _pixelsPerUnit);
        if (batch.clip != _canvas)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    const bool sameBrush = previous && batch.brush == previous->brush;
    if (!sameBrush)
        (batch.brush == Brush::Plain ? _plainShader : _generalShader).Use();
    if (sameBrush && batch.picture == previous->picture)
        return;
    if (batch.brush == Brush::Plain)
        batch.picture->BindFullSize();
    else
        (batch.picture ? *batch.picture : _glyphs.Page()).Bind(0);
}
