#include "engine/ui/text/Font.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/base/Paths.h"
#include "engine/ui/text/RightToLeft.h"

/// FreeType, which also owns the faces opened with it. One thread at a time may use it.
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

    FT_Face Open(const char* fileName) const
    {
        const std::filesystem::path file = Paths::Assets() / "fonts" / fileName;
        FT_Face face = nullptr;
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
/// A launch has other work for most of the processor's cores.
constexpr unsigned kMostHelpers = 3;

GlyphField Make(const Glyph& glyph)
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

/// Fields made on helper threads before they are asked for, each of which opens the fonts for itself.
class FieldsAhead {
public:
    explicit FieldsAhead(const std::vector<const Glyph*>& glyphs)
    {
        for (const Glyph* glyph : glyphs) {
            if (glyph->face && _entries.try_emplace(KeyOf(*glyph)).second)
                _order.push_back(KeyOf(*glyph));
        }
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency() / 4, 1U, kMostHelpers);
        for (unsigned i = 0; i < helpers; ++i)
            _helpers.emplace_back([this] { Help(); });
    }
    FieldsAhead(const FieldsAhead&) = delete;

    ~FieldsAhead()
    {
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        for (std::thread& helper : _helpers)
            helper.join();
    }

    /// Waits for the field when a helper is making it; leaves it to the caller when none has begun it.
    std::optional<GlyphField> Take(const Glyph& glyph)
    {
        std::unique_lock lock(_mutex);
        const auto entry = _entries.find(KeyOf(glyph));
        if (entry == _entries.end())
            return std::nullopt;
        _made.wait(lock, [&] { return entry->second.state != State::Making; });
        if (entry->second.state == State::Made)
            return entry->second.field;
        _entries.erase(entry);
        return std::nullopt;
    }

private:
    /// `Left` is for one that a helper could not make.
    enum class State { Waiting, Making, Made, Left };
    struct Entry {
        State state = State::Waiting;
        GlyphField field;
    };
    using Key = std::pair<std::string_view, unsigned>;

    static Key KeyOf(const Glyph& glyph) { return {glyph.file, glyph.index}; }

    void Help()
    {
        try {
            const FontEngine engine;
            std::map<std::string_view, FT_Face> faces;
            while (const std::optional<Key> key = Claim()) {
                std::optional<GlyphField> field;
                try {
                    auto face = faces.find(key->first);
                    if (face == faces.end())
                        face = faces.emplace(key->first, engine.Open(key->first.data())).first;
                    field = Make({.face = face->second, .file = key->first.data(), .index = key->second});
                } catch (const std::exception&) {
                    // The main thread will meet the same fault when it opens the font, and say so.
                }
                if (!Deliver(*key, std::move(field)))
                    return;
            }
        } catch (const std::exception&) {
            // As above: what is not made here is made when it is asked for.
        }
    }

    std::optional<Key> Claim()
    {
        const std::scoped_lock lock(_mutex);
        for (; !_isClosing && _next < _order.size(); ++_next) {
            const auto entry = _entries.find(_order[_next]);
            if (entry != _entries.end() && entry->second.state == State::Waiting) {
                entry->second.state = State::Making;
                return _order[_next++];
            }
        }
        return std::nullopt;
    }

    /// False when there was nothing to deliver.
    bool Deliver(const Key& key, std::optional<GlyphField> field)
    {
        const std::scoped_lock lock(_mutex);
        Entry& entry = _entries.at(key);
        entry.state = field ? State::Made : State::Left;
        if (field)
            entry.field = std::move(*field);
        _made.notify_all();
        return field.has_value();
    }

    std::mutex _mutex;
    std::condition_variable _made;
    std::map<Key, Entry> _entries;
    /// Keys in the order they are wanted, and the first that no helper has claimed.
    std::vector<Key> _order;
    std::size_t _next = 0;
    bool _isClosing = false;
    std::vector<std::thread> _helpers;
};

std::optional<FieldsAhead>& Ahead()
{
    static std::optional<FieldsAhead> ahead;
    return ahead;
}

const FontEngine& MainEngine()
{
    static const FontEngine engine;
    return engine;
}

} // namespace

Font& Font::Of(Typeface typeface)
{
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
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        const FT_Face face = _faces[i];
        for (const char32_t code : {letter, plain}) {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            FT_Fixed advance = 0;
            if (index != 0 && !FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance))
                return {face, _files[i], index, static_cast<float>(advance) / face->units_per_EM};
        }
    }
    return letter == kReplacement ? Glyph() : Load(kReplacement);
}

GlyphField Font::Render(const Glyph& glyph)
{
    if (glyph.face && Ahead()) {
        if (std::optional<GlyphField> made = Ahead()->Take(glyph))
            return std::move(*made);
    }
    return Make(glyph);
}

void Font::RenderAhead(const std::u32string& letters)
{
    if (Ahead())
        return;
    std::vector<const Glyph*> glyphs;
    try {
        for (const char32_t letter : letters)
            for (const Typeface typeface : {Typeface::Heading, Typeface::Text})
                glyphs.push_back(&Of(typeface).Find(letter));
    } catch (const std::runtime_error&) {
        // A font that cannot be read is reported where a text first needs it.
        return;
    }
    Ahead().emplace(glyphs);
}
