#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/Shader.h"
#include "engine/ui/Placement.h"
#include "engine/ui/draw/GlyphAtlas.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "engine/ui/draw/SpriteMesh.h"

/// The colouring of a picture or a letter, from its bottom to its top.
struct Paint {
    Color bottom, top;
    bool greyed = false;
    bool additive = false;
};

/// Gathers the interface's quads for a frame and draws them at its end, in as few calls as textures, brushes and
/// clipping allow. A quad that covers nothing drawn since a call of its kind may join that call, and a quad that would
/// change nothing on the screen is left out. Needs OpenGL.
class Painter {
public:
    Painter();

    /// Draws on the bound framebuffer, which is `pixels` large and shows all of `canvas`.
    void Begin(const Box& canvas, Vec2 pixels);
    /// Draws all that was gathered.
    void End();

    /// Says where what follows lies, how opaque and how bright it is, and what it is cut to.
    void Place(const Placement& placement, float alpha, float brightness, const Box& clip);
    /// The paint's gradient spans `box`.
    void DrawMesh(const SpriteAtlas::Region& picture, std::span<const MeshQuad> mesh, const Box& box,
                  const Paint& paint);
    /// `grow` fattens the letter by that many units on every side.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, float grow, const Paint& paint);

    SpriteAtlas& Sprites() { return _sprites; }
    GlyphAtlas& Glyphs() { return _glyphs; }
    /// Since `Begin`.
    int DrawCalls() const { return _drawCalls; }

private:
    using Rgba = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position, uv;
        Rgba color;
        /// A picture: how grey it is, then 0. A letter: the field's value on its edge, then the edge's sharpness.
        Vec2 style;
    };

    /// `General` draws letters and any picture. `Plain` is half as dear, but draws only pictures in their own colours
    /// that need no mipmap.
    enum class Brush { General, Plain };

    static constexpr std::uint32_t kNoRun = ~std::uint32_t{0};

    /// Quads gathered one after another, which all go to one batch.
    struct Run {
        std::uint32_t firstQuad = 0, quadCount = 0;
        /// The batch's next run.
        std::uint32_t next = kNoRun;
    };

    /// Quads that one call draws.
    struct Batch {
        /// Where they lie among the quads as drawn, once the batches are final.
        std::size_t firstQuad = 0, quadCount = 0;
        Brush brush = Brush::General;
        /// Null for letters alone.
        const Texture* picture = nullptr;
        Box clip;
        /// What its quads cover when it is plain, which is what that brush saves on.
        float plainPixels = 0;
        /// Around all that its quads may touch.
        Box bounds;
        std::uint32_t firstRun = kNoRun, lastRun = kNoRun;
    };

    /// Whether the last batch is plain, and open to what follows.
    bool TakesPlain() const;
    bool NeedsMipmap(const MeshQuad& onCanvas) const;
    float PixelsCovered(const MeshQuad& onCanvas) const;
    Rgba Pack(const Paint& paint, float height) const;
    /// The colour of a paint without a gradient, as it was for the last such paint when nothing has changed.
    Rgba PackPlain(const Paint& paint);
    /// Cuts off what of an upright quad lies beyond the screen, carrying its picture and colours along; leaves any
    /// other quad whole. False when none of it is on the screen. `around` is around its corners. The driver clips a
    /// triangle that reaches past the screen on a slow path, and with it every other of its stretch of the draw, at a
    /// cost that grows with the stretch.
    bool KeepOnScreen(MeshQuad& quad, const Box& around, std::array<Rgba, 4>& colors) const;
    /// Room for the corners of a quad that covers `covered`, in the batch that it is best drawn with.
    Vertex* AddQuad(Brush brush, const Box& covered, float plainPixels = 0);
    /// The batch that a quad of the present picture and clip joins when the last batch does not take it in; a new one
    /// if none may.
    std::size_t BatchFor(Brush brush, const Box& covered);
    /// Whether one call can draw `batch` and then `next`.
    static bool Joins(const Batch& batch, const Batch& next);
    void Append(Batch& batch, const Batch& next);
    /// Fills the bound buffer with the quads batch by batch, and says where each batch begins there.
    void UploadInOrder();
    /// Joins neighbouring batches, also by giving the general brush a plain batch that saves less than the calls that
    /// part it from its neighbours cost.
    void JoinBatches();
    /// Draws the batches gathered so far and empties them.
    void DrawGathered();
    /// Sets what differs from the batch drawn before.
    void Use(const Batch& batch, const Batch* previous) const;

    Shader _generalShader{"interface"};
    Shader _plainShader{"interface", "interface-plain"};
    GlObject _vertexArray{GlObject::Kind::VertexArray};
    GlObject _vertexBuffer{GlObject::Kind::Buffer};
    GlObject _indexBuffer{GlObject::Kind::Buffer};
    SpriteAtlas _sprites;
    GlyphAtlas _glyphs;

    /// Grows to the most that a frame has needed, and keeps its memory.
    std::vector<Vertex> _vertices;
    std::size_t _quadCount = 0;
    /// The storage of the vertex buffer.
    std::size_t _bufferBytes = 0;
    std::vector<Batch> _batches;
    std::vector<Run> _runs;
    /// Of the quads that follow.
    const Texture* _picture = nullptr;
    Box _canvas, _clip;
    /// The canvas but for a sliver of a pixel at its edge.
    Box _onScreen;
    Vec2 _pixels{1, 1}, _pixelsPerUnit{1, 1};
    Placement _placement;
    float _alpha = 1, _brightness = 1;
    /// The clip widened by what rounding and samples within a pixel may reach.
    Box _reach;
    struct PackedPaint {
        Color color;
        bool additive = false;
        float alpha = -1, brightness = -1;
        Rgba packed{};
    } _lastPlain;
    int _drawCalls = 0;
};
