#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
class FontEngine;

enum class Typeface { Heading, Text };

/// One letter's shape in one font file. Lengths are in ems.
struct Glyph {
    FT_FaceRec_* face = nullptr;
    /// The name of the face's file, which typefaces may share.
    const char* file = nullptr;
    unsigned index = 0;
    float advance = 0;
    /// Counts up from 0 over all fonts, so that tables can be indexed by it.
    std::size_t id = 0;
};

/// A glyph as a distance field: 128 on its edge, more inside. The top row comes first.
struct GlyphField {
    static constexpr int kPixelsPerEm = 64;
    /// How far from the edge the field runs out, in pixels.
    static constexpr int kSpread = 14;

    int width = 0, height = 0;
    /// From the pen to the top left corner, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

/// A list of font files, of which the first that has a letter draws it.
class Font {
public:
    static Font& Of(Typeface typeface);
    /// Takes the field from those made ahead when it is among them. Fields take milliseconds each to make.
    static GlyphField Render(const Glyph& glyph);

    /// The reference stays good for the rest of the run.
    const Glyph& Find(char32_t letter);

private:
    friend class FieldsAhead;

    Font(const FontEngine& engine, std::initializer_list<const char*> fileNames);

    Glyph Load(char32_t letter) const;

    std::vector<FT_FaceRec_*> _faces;
    std::vector<const char*> _files;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

/// While it lives, helper threads make the fields of these letters of every typeface, in this order, for
/// `Font::Render` to take. Only the first of those alive at once makes any.
class FieldsAhead {
public:
    explicit FieldsAhead(const std::u32string& letters);
    FieldsAhead(const FieldsAhead&) = delete;
    /// Waits for the fields that the helpers have begun.
    ~FieldsAhead();

private:
    friend class Font;
    struct Helpers;

    /// Those that `Font::Render` takes from.
    static Helpers* _current;
    std::unique_ptr<Helpers> _helpers;
};
