#include "engine/ui/text/Font.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/base/Paths.h"
#include "engine/ui/text/RightToLeft.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// In ems. Outlines would close up a narrower gap between words.
constexpr float kNarrowestBlank = 0.24f;

/// FreeType, which also owns the faces opened with it.
class FontEngine {
public:
    FontEngine()
    {
        if (FT_Init_FreeType(&_library))
            throw std::runtime_error("FreeType could not be started");
        FT_Property_Set(_library, "bsdf", "spread", &GlyphField::kSpread);
    }
    FontEngine(const FontEngine&) = delete;
    ~FontEngine() { FT_Done_FreeType(_library); }

    FT_Face Open(const std::filesystem::path& file) const
    {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, GlyphField::kPixelsPerEm))
            throw std::runtime_error("Cannot read the font " + file.string());
        return face;
    }

private:
    FT_Library _library = nullptr;
};

} // namespace

Font& Font::Of(Typeface typeface)
{
    static Font heading({"Lalezar-Latin.woff", "Lalezar-Arabic.woff", "Vazirmatn-Black.ttf"});
    static Font text({"Vazirmatn-Black.ttf"});
    return typeface == Typeface::Heading ? heading : text;
}

Font::Font(std::initializer_list<const char*> fileNames)
{
    static const FontEngine engine;
    for (const char* name : fileNames)
        _faces.push_back(engine.Open(Paths::Assets() / "fonts" / name));
}

const Glyph& Font::Find(char32_t letter)
{
    static std::size_t glyphCount = 0;
    const auto [entry, isNew] = _glyphs.try_emplace(letter);
    if (isNew) {
        entry->second = Load(letter);
        if (letter == U' ')
            entry->second.advance = std::max(entry->second.advance, kNarrowestBlank);
        entry->second.id = glyphCount++;
    }
    return entry->second;
}

Glyph Font::Load(char32_t letter) const
{
    if (letter < U' ')
        return {};
    // Lalezar lists its isolated forms only under the plain letters.
    const char32_t plain = PlainLetterOf(letter);
    for (const FT_Face face : _faces) {
        for (const char32_t code : {letter, plain}) {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            FT_Fixed advance = 0;
            if (index != 0 && !FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance))
                return {face, index, static_cast<float>(advance) / face->units_per_EM};
        }
    }
    return letter == kReplacement ? Glyph() : Load(kReplacement);
}

GlyphField Font::Render(const Glyph& glyph)
{
    // The field is taken from a bitmap: taken from the outline, it breaks where contours overlap.
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};
    const FT_GlyphSlot slot = glyph.face->glyph;
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
    for (int y = 0; y < field.height; ++y) {
        const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        field.pixels.insert(field.pixels.end(), row, row + field.width);
    }
    return field;
}
