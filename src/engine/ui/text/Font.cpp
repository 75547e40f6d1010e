/*
 * Finds glyphs for letters and turns them into distance fields with FreeType. A font looks through
 * its files in order and keeps the result for each letter; rendering then needs just the glyph's
 * face and index. FieldsAhead can have fields made by helpers before they are asked for, and
 * rendering takes from there first and makes the field itself otherwise. Since FreeType may serve
 * one thread at a time, each helper opens the fonts again in an engine of its own, and fields are
 * matched by file name and index, not by face.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/base/MadeAhead.h"
#include "engine/base/Paths.h"
#include "engine/ui/text/FinishedForm.h"

/// FreeType, which also owns the faces opened with it. One thread at a time may use it.
class FontEngine {
public:
    FontEngine()
    {
        if (FT_Init_FreeType(&_library))
            throw std::runtime_error("FreeType could not be started");
        // Set on the renderer that works from bitmaps, the one that Make reaches by rendering a
        // second time.
        FT_Property_Set(_library, "bsdf", "spread", &GlyphField::kSpread);
    }
    // A copy would release the same library twice.
    FontEngine(const FontEngine&) = delete;
    ~FontEngine() { FT_Done_FreeType(_library); }

    FT_Face Open(const char* fileName) const
    {
        const std::filesystem::path file = Paths::Assets() / "fonts" / fileName;
        FT_Face face = nullptr;
        // FreeType's calls return 0 on success. A width of 0 takes the same value as the height.
        if (FT_New_Face(_library, file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, GlyphField::kPixelsPerEm))
            throw std::runtime_error("Cannot read the font " + file.string());
        return face;
    }

private:
    FT_Library _library = nullptr;
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// In ems. Outlines would close up a narrower gap between words.
constexpr float kNarrowestBlank = 0.24f;

GlyphField Make(const Glyph& glyph)
{
    // The field is taken from a bitmap: taken from the outline, it breaks where contours overlap.
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
        return {};
    const FT_GlyphSlot slot = glyph.face->glyph;
    // A space has no rows and yields an empty field. Otherwise the slot already holds a bitmap,
    // which this call replaces with its distance field.
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        return {};

    // Size and offsets are read only now, because the field reaches further out than the bitmap it
    // came from.
    GlyphField field{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                     slot->bitmap_top};
    for (int y = 0; y < field.height; ++y) {
        // The pitch is the step from row to row and may be larger than the width, so rows are
        // copied one by one.
        const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        field.pixels.insert(field.pixels.end(), row, row + field.width);
    }
    return field;
}

/// By font file and glyph index.
using FieldKey = std::pair<std::string_view, unsigned>;

/// A helper's maker of fields, with fonts of its own.
MadeAhead<FieldKey, GlyphField>::Maker StartHelper(const std::vector<std::string_view>& files)
{
    auto engine = std::make_shared<const FontEngine>();
    std::map<std::string_view, FT_Face> faces;
    // The names start out as the literals in Font::Of, so data() is null-terminated although a
    // view does not promise it.
    for (const std::string_view file : files)
        faces.emplace(file, engine->Open(file.data()));
    // Capturing the engine keeps the library, and with it the faces, alive as long as the maker.
    return [engine, faces](const FieldKey& key) {
        return Make({.face = faces.at(key.first), .file = key.first.data(), .index = key.second});
    };
}

const FontEngine& MainEngine()
{
    static const FontEngine engine;
    return engine;
}

} // namespace

Font& Font::Of(Typeface typeface)
{
    // The order of files is the order of preference: a later one serves letters that the earlier
    // ones lack.
    static Font heading(MainEngine(), {"Lalezar-Latin.woff", "Lalezar-Arabic.woff", "Vazirmatn-Black.ttf"});
    static Font text(MainEngine(), {"Vazirmatn-Black.ttf"});
    return typeface == Typeface::Heading ? heading : text;
}

Font::Font(const FontEngine& engine, std::initializer_list<const char*> fileNames) : _files(fileNames)
{
    for (const char* name : fileNames)
        _faces.push_back(engine.Open(name));
}

const Glyph& Font::Find(char32_t letter)
{
    // Shared by all fonts, so an id is unique across typefaces and not just within one.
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
    const char32_t plain = FinishedForm::PlainOfIsolated(letter);
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        const FT_Face face = _faces[i];
        // Tries both codes in one file before going on to the next, so a preferred font wins even
        // if it knows only the plain letter.
        for (const char32_t code : {letter, plain}) {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            FT_Fixed advance = 0;
            // Index 0 is FreeType's missing glyph. The unscaled advance is in font units: 512 with
            // 2048 units per em gives 0.25 em.
            if (index != 0 && !FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance))
                return {face, _files[i], index, static_cast<float>(advance) / face->units_per_EM};
        }
    }
    // Falls back once to the replacement character; if that is missing too, the empty glyph ends
    // the recursion.
    return letter == kReplacement ? Glyph() : Load(kReplacement);
}

struct FieldsAhead::Helpers {
    // The list of files is captured by value, so that each helper can start from it after the
    // constructor has returned.
    Helpers(const std::vector<FieldKey>& keys, std::vector<std::string_view> files)
        : fields(keys, MadeAhead<FieldKey, GlyphField>::FewHelpers(), [files] { return StartHelper(files); })
    {
    }

    MadeAhead<FieldKey, GlyphField> fields;
};

FieldsAhead::Helpers* FieldsAhead::_current = nullptr;

GlyphField Font::Render(const Glyph& glyph)
{
    // Glyphs without a face have no file to look up, and Make returns an empty field for them.
    if (glyph.face && FieldsAhead::_current) {
        if (std::optional<GlyphField> made = FieldsAhead::_current->fields.Take({glyph.file, glyph.index}))
            return std::move(*made);
    }
    return Make(glyph);
}

FieldsAhead::FieldsAhead(const std::u32string& letters)
{
    // One set of helpers serves at a time; an object made meanwhile stays without any and changes
    // nothing.
    if (_current)
        return;
    std::vector<FieldKey> keys;
    std::vector<std::string_view> files;
    try {
        for (const Typeface typeface : {Typeface::Heading, Typeface::Text})
            files.insert(files.end(), Font::Of(typeface)._files.begin(), Font::Of(typeface)._files.end());
        for (const char32_t letter : letters) {
            for (const Typeface typeface : {Typeface::Heading, Typeface::Text}) {
                if (const Glyph& glyph = Font::Of(typeface).Find(letter); glyph.face)
                    keys.emplace_back(glyph.file, glyph.index);
            }
        }
    } catch (const std::runtime_error&) {
        // A font that cannot be read is reported where a text first needs it.
        return;
    }
    // Both typefaces may name the same file. Sorting brings equal names together, as unique needs,
    // so a helper opens each file once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    _helpers = std::make_unique<Helpers>(keys, std::move(files));
    // Set last, so a throw while the helpers start leaves no pointer behind.
    _current = _helpers.get();
}

FieldsAhead::~FieldsAhead()
{
    // An object that never had helpers must not switch off those of another.
    if (_current == _helpers.get())
        _current = nullptr;
}
