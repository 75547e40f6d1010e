/*
 * Renders a glyph's distance field when it is first asked for, packs it into one texture and keeps
 * its region by glyph id. Once Find returns null for want of room, the caller has to Clear before
 * it can add more, which drops every region.
 */
#include "engine/ui/draw/GlyphAtlas.h"

#include "engine/ui/text/Font.h"

namespace {

constexpr int kSide = 2048;

} // namespace

GlyphAtlas::GlyphAtlas() : _page(kSide, kSide, {.format = TextureFormat::Red}), _packer(kSide) {}

const GlyphAtlas::Region* GlyphAtlas::Find(const Glyph& glyph)
{
    // Growing may move the regions, so a pointer from an earlier Find may not outlive this call.
    if (glyph.id >= _regions.size())
        _regions.resize(glyph.id + 1);
    std::optional<Region>& region = _regions[glyph.id];
    if (region)
        return &*region;

    const GlyphField field = Font::Render(glyph);
    // A glyph without pixels keeps a default region, so it is not rendered again and is not
    // mistaken for a full page.
    if (field.pixels.empty())
        return &region.emplace();
    const auto corner = _packer.Reserve(field.width, field.height);
    if (!corner)
        return nullptr;
    _page.Upload(corner->x, corner->y, field.width, field.height, field.pixels.data());

    constexpr float kEm = GlyphField::kPixelsPerEm;
    // The bottom of the area takes the larger v, as the field's top row lies at the corner.
    return &region.emplace(Region{
        .area = {Vec2(field.left, field.top - field.height) / kEm, Vec2(field.left + field.width, field.top) / kEm},
        .uv = {Vec2(corner->x, corner->y + field.height) / float{kSide},
               Vec2(corner->x + field.width, corner->y) / float{kSide}}});
}

void GlyphAtlas::Clear()
{
    _packer.Clear();
    // _nextAhead stays where it is, so dropped letters come back only when Find asks for them.
    _regions.clear();
}

void GlyphAtlas::AddOneAhead()
{
    if (_nextAhead > kLastCommon)
        return;
    for (const Typeface typeface : {Typeface::Heading, Typeface::Text})
        Find(Font::Of(typeface).Find(_nextAhead));
    ++_nextAhead;
}

std::u32string GlyphAtlas::CommonLetters()
{
    std::u32string letters = U"eaotinsrhldcumfpgwybvk0123456789ESATIORNLCDHMPUBGFWYKV.,:!?%+-'/()xjqzXJQZ";
    for (char32_t letter = kFirstCommon; letter <= kLastCommon; ++letter) {
        // Adds what the list above lacks, such as '#', in code order.
        if (letters.find(letter) == std::u32string::npos)
            letters += letter;
    }
    return letters;
}
