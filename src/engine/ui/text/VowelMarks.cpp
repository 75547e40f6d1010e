/*
 * Recognises Arabic vowel marks and places them by the measurements that FreeType gives for the
 * ink of mark and letter.
 */
#include "engine/ui/text/VowelMarks.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/ui/text/Font.h"

namespace {

constexpr char32_t kFirstMark = 0x064B, kLastMark = 0x0655;
constexpr char32_t kKasratan = 0x064D, kKasra = 0x0650, kHamzaBelow = 0x0655;
/// In ems.
constexpr float kGap = 0.06f;

/// Where a glyph has ink, in ems from its pen.
struct Ink {
    float middle = 0, top = 0, bottom = 0;
};

Ink InkOf(const Glyph& glyph)
{
    // FreeType returns 0 on success. A missing face or a failed load counts as ink of no size at
    // the pen.
    if (!glyph.face || FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE))
        return {};
    // A face has one glyph slot, which the next load overwrites, so the figures are copied out
    // before returning.
    const FT_Glyph_Metrics& metrics = glyph.face->glyph->metrics;
    const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / glyph.face->units_per_EM; };
    return {ems(metrics.horiBearingX + metrics.width / 2), ems(metrics.horiBearingY),
            ems(metrics.horiBearingY - metrics.height)};
}

} // namespace

bool IsVowelMark(char32_t letter)
{
    return letter >= kFirstMark && letter <= kLastMark;
}

Vec2 MarkOffset(char32_t code, const Glyph& mark, const Glyph& letter)
{
    const Ink sign = InkOf(mark), base = InkOf(letter);
    const bool hangsBelow = code == kKasratan || code == kKasra || code == kHamzaBelow;
    // Above a letter whose ink ends at 0.7, a mark whose ink starts at 0.5 moves up by 0.7 + 0.06
    // - 0.5 = 0.26.
    return {base.middle - sign.middle, hangsBelow ? base.bottom - kGap - sign.top : base.top + kGap - sign.bottom};
}
