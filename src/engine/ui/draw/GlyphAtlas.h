#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/Texture.h"
#include "engine/ui/Box.h"
#include "engine/ui/draw/ShelfPacker.h"

struct Glyph;

/// The distance fields of the glyphs drawn so far, on one texture.
class GlyphAtlas {
public:
    struct Region {
        /// Measured from the pen, in ems, with the field's margin.
        Box area;
        Box uv;
    };

    GlyphAtlas();

    /// Adds the glyph on first use. Null when there is no room left for it.
    const Region* Find(const Glyph& glyph);
    void Clear();
    /// Adds one more of the common letters, so that a new screen does not have to wait for them all at once.
    void AddOneAhead();
    /// Those letters, the most used first.
    static std::u32string CommonLetters();
    const Texture& Page() const { return _page; }

private:
    static constexpr char32_t kFirstCommon = U'!';
    static constexpr char32_t kLastCommon = U'z';

    Texture _page;
    ShelfPacker _packer;
    char32_t _nextAhead = kFirstCommon;
    std::vector<std::optional<Region>> _regions;
};
