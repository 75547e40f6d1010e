/*
 * Maps shaped Arabic letters back to plain ones and to the sides on which they join. The table
 * behind this is made once, on first use, by running FriBidi's shaper over a range of plain
 * letters with each combination of joined sides, and noting what comes out. Ligatures of lam and
 * alef stand for two letters, so they stay out of that table and are worked out from their place
 * in a short run of codes.
 */
#include "engine/ui/text/FinishedForm.h"

#include <array>
#include <unordered_map>

#include <fribidi.h>

namespace {

constexpr char32_t kFirstPlainLetter = 0x0621;
constexpr char32_t kLastPlainLetter = 0x06D3;
constexpr char32_t kLam = 0x0644;
constexpr char32_t kTatweel = 0x0640;
// Lam with alef and madda, hamza above, hamza below or nothing, each alone and then joined.
constexpr char32_t kFirstLamAlef = 0xFEF5, kLastLamAlef = 0xFEFC;
constexpr std::array<char32_t, 4> kAlefs{0x0622, 0x0623, 0x0625, 0x0627};

struct Entry {
    char32_t plain;
    FinishedForm form;
};

/// Each form that the shaper makes of a single plain letter, with that letter and the sides it joins on.
const std::unordered_map<char32_t, Entry>& Forms()
{
    static const std::unordered_map<char32_t, Entry> forms = [] {
        std::unordered_map<char32_t, Entry> made;
        // An odd level means right to left.
        const FriBidiLevel level = 1;
        for (char32_t plain = kFirstPlainLetter; plain <= kLastPlainLetter; ++plain) {
            for (const bool before : {false, true}) {
                for (const bool after : {false, true}) {
                    // The right of a right-to-left letter is the side of the letter before it.
                    FriBidiArabicProp joins =
                        (fribidi_get_joining_type(plain) & ~(FRIBIDI_MASK_JOINS_LEFT | FRIBIDI_MASK_JOINS_RIGHT)) |
                        (before ? FRIBIDI_MASK_JOINS_RIGHT : 0) | (after ? FRIBIDI_MASK_JOINS_LEFT : 0);
                    FriBidiChar shaped = plain;
                    fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES, &level, 1, &joins, &shaped);
                    // An unchanged letter has no form for these sides. Where two combinations give
                    // the same form, the first one stays, and the loops start with no joins at
                    // all.
                    if (shaped != plain)
                        made.try_emplace(shaped, Entry{plain, {before, after}});
                }
            }
        }
        return made;
    }();
    return forms;
}

bool IsLamAlef(char32_t letter)
{
    return letter >= kFirstLamAlef && letter <= kLastLamAlef;
}

} // namespace

std::size_t FinishedForm::AppendPlain(char32_t letter, std::u32string& out)
{
    if (IsLamAlef(letter)) {
        // Two codes in a row share an alef: 0xFEF8 has offset 3, and 3 / 2 = 1 picks 0x0623.
        out += {kLam, kAlefs[(letter - kFirstLamAlef) / 2]};
        return 2;
    }
    const auto entry = Forms().find(letter);
    out += entry == Forms().end() ? letter : entry->second.plain;
    return 1;
}

char32_t FinishedForm::PlainOfIsolated(char32_t letter)
{
    const auto entry = Forms().find(letter);
    const bool isIsolated = entry != Forms().end() && !entry->second.form.joinsBefore && !entry->second.form.joinsAfter;
    return isIsolated ? entry->second.plain : letter;
}

bool FinishedForm::IsShapeable(char32_t letter)
{
    // Indexed by distance from the first plain letter. The plain letters in the table all come
    // from the same range, so the index always fits.
    static const std::array<bool, kLastPlainLetter - kFirstPlainLetter + 1> shapeable = [] {
        std::array<bool, kLastPlainLetter - kFirstPlainLetter + 1> letters{};
        for (const auto& [form, entry] : Forms())
            letters[entry.plain - kFirstPlainLetter] = true;
        return letters;
    }();
    // The range tests have to come before the lookup, which would otherwise read outside the
    // array.
    return letter >= kFirstPlainLetter && letter <= kLastPlainLetter && shapeable[letter - kFirstPlainLetter];
}

std::optional<FinishedForm> FinishedForm::Of(char32_t letter)
{
    if (const auto entry = Forms().find(letter); entry != Forms().end())
        return entry->second.form;
    // Odd offsets are the joined forms, so 0xFEF6 joins the letter before it. The ligature ends in
    // alef, which never joins the letter after.
    if (IsLamAlef(letter))
        return FinishedForm{(letter - kFirstLamAlef) % 2 == 1, false};
    // The stretching stroke joins whatever stands beside it.
    if (letter == kTatweel)
        return FinishedForm{true, true};
    // Remaining right-to-left letters, such as Hebrew or plain Arabic ones, count as unjoined,
    // while Latin letters and digits give nothing. Tatweel is itself of an Arabic type, so it must
    // be handled before this.
    const FriBidiCharType type = fribidi_get_bidi_type(letter);
    if (letter >= 0x0590 && (type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL))
        return FinishedForm{};
    return std::nullopt;
}
