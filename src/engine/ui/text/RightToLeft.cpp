#include "engine/ui/text/RightToLeft.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include <fribidi.h>

#include "engine/base/Text.h"
#include "engine/ui/text/ColorTag.h"
#include "engine/ui/text/FinishedForm.h"

namespace {

constexpr char32_t kAlefWithMadda = 0x0622;
constexpr char32_t kLigatureFiller = 0xFEFF;
constexpr char32_t kNonJoiner = 0x200C;
constexpr char32_t kRightToLeftMark = 0x200F;

/// Whether each right-to-left letter joins the one on its right as it is drawn, where the letter before it stands.
/// A vowel mark stands between nothing, and any other letter parts the two beside it.
bool JoinsAsDrawn(std::u32string_view text)
{
    std::optional<FinishedForm> left;
    for (const char32_t letter : text) {
        if (fribidi_get_bidi_type(letter) == FRIBIDI_TYPE_NSM)
            continue;
        const std::optional<FinishedForm> form = FinishedForm::Of(letter);
        if (left && form && left->joinsBefore != form->joinsAfter)
            return false;
        left = form;
    }
    return true;
}

bool IsDigit(char32_t letter)
{
    return letter >= U'0' && letter <= U'9';
}

/// A line with its colour tags taken out, and for each letter the tag that colours it.
struct TaggedLine {
    std::u32string letters;
    std::vector<std::u32string_view> tags;
};

TaggedLine TakeOutTags(std::u32string_view line, bool colorTags, std::vector<std::u32string_view>& openTags)
{
    TaggedLine result;
    while (!line.empty()) {
        const auto tag = colorTags ? ColorTag::Read(line) : std::nullopt;
        if (!tag) {
            // A letter typed in one of its finished forms is joined afresh, or its neighbours would lose their joins.
            const std::size_t count = FinishedForm::AppendPlain(line.front(), result.letters);
            result.tags.insert(result.tags.end(), count, openTags.empty() ? std::u32string_view() : openTags.back());
        } else if (!tag->closes) {
            openTags.push_back(line.substr(0, tag->length));
        } else if (!openTags.empty()) {
            openTags.pop_back();
        }
        line.remove_prefix(tag ? tag->length : 1);
    }
    return result;
}

std::size_t PlaceholderLength(std::u32string_view text)
{
    if (text.size() < 3 || text[0] != U'{' || !IsDigit(text[1]))
        return 0;
    const auto end = std::ranges::find_if(text, [](char32_t c) { return c == U'}' || c <= U' ' || c > U'~'; });
    return end != text.end() && *end == U'}' ? static_cast<std::size_t>(end - text.begin()) + 1 : 0;
}

/// Makes placeholders, signs and percent marks count as parts of a number, which is never turned round.
void ShieldNumbers(std::u32string_view letters, std::vector<FriBidiCharType>& types)
{
    // After an Arabic letter proper, a number would let go of its "%" and "-".
    std::ranges::replace(types, FRIBIDI_TYPE_AL, FRIBIDI_TYPE_RTL);
    for (std::size_t i = 0; i < letters.size(); ++i)
        std::fill_n(types.data() + i, PlaceholderLength(letters.substr(i)), FRIBIDI_TYPE_EN);
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        const bool startsWord = i == 0 || !FRIBIDI_IS_LETTER(types[i - 1]);
        if (startsWord && types[i] == FRIBIDI_TYPE_ES && types[i + 1] == FRIBIDI_TYPE_EN)
            types[i] = FRIBIDI_TYPE_EN;
    }
}

/// Shapes `letters` in place and returns their indices from left to right.
std::vector<FriBidiStrIndex> JoinAndReorder(std::u32string& letters, FriBidiParType direction)
{
    std::vector<FriBidiStrIndex> order(letters.size());
    std::iota(order.begin(), order.end(), 0);
    if (std::ranges::none_of(letters, IsRightToLeftLetter))
        return order;

    const auto length = static_cast<FriBidiStrIndex>(letters.size());
    std::vector<FriBidiChar> shaped(letters.begin(), letters.end());
    std::vector<FriBidiCharType> types(letters.size());
    std::vector<FriBidiBracketType> brackets(letters.size());
    std::vector<FriBidiLevel> levels(letters.size());
    std::vector<FriBidiArabicProp> joins(letters.size());

    fribidi_get_bidi_types(shaped.data(), length, types.data());
    ShieldNumbers(letters, types);
    fribidi_get_bracket_types(shaped.data(), length, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        return order;

    fribidi_get_joining_types(shaped.data(), length, joins.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joins.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joins.data(),
                  shaped.data());
    // No FRIBIDI_FLAG_REORDER_NSM: the layout puts a vowel mark on the letter to its right.
    if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, order.data()))
        letters.assign(shaped.begin(), shaped.end());
    return order;
}

void AppendShaped(TaggedLine line, FriBidiParType direction, std::u32string& out)
{
    std::u32string_view current;
    const auto switchTo = [&](std::u32string_view tag) {
        if (tag == current)
            return;
        if (!current.empty())
            out += U"[-]";
        out += current = tag;
    };
    for (const FriBidiStrIndex index : JoinAndReorder(line.letters, direction)) {
        const char32_t letter = line.letters[static_cast<std::size_t>(index)];
        if (letter == kLigatureFiller || (letter >= kNonJoiner && letter <= kRightToLeftMark))
            continue;
        switchTo(line.tags[static_cast<std::size_t>(index)]);
        out += letter;
    }
    switchTo({});
}

} // namespace

std::string ShapeRightToLeft(std::string_view text, const ShapingOptions& options)
{
    const std::u32string letters = ToUtf32(text);
    if (std::ranges::none_of(letters, IsRightToLeftLetter))
        return ToUtf8(letters);

    // Not guessed from the first letter: a sentence may open with a name in the other script.
    const FriBidiParType direction = options.rightToLeftSentence ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::u32string shaped;
    std::vector<std::u32string_view> openTags;
    for (std::u32string_view rest = letters;;) {
        const std::size_t end = rest.find(U'\n');
        AppendShaped(TakeOutTags(rest.substr(0, end), options.colorTags, openTags), direction, shaped);
        if (end == rest.npos)
            return ToUtf8(shaped);
        shaped += U'\n';
        rest.remove_prefix(end + 1);
    }
}

bool IsRightToLeftLetter(char32_t letter)
{
    if (letter < 0x0590)
        return false;
    const FriBidiCharType type = fribidi_get_bidi_type(letter);
    return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
}

bool ReadsRightToLeft(std::u32string_view text, bool rightToLeftInterface)
{
    const auto isLatin = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    return std::ranges::count_if(text, IsRightToLeftLetter) >
           (rightToLeftInterface ? 0 : std::ranges::count_if(text, isLatin));
}

bool NeedsShaping(std::u32string_view text)
{
    // The shaper leaves none of the letters that it has forms for, and the forms that it leaves join up as they are
    // drawn. The game's text fix writes each lone alef with hamza back as a plain alef with madda once it has shaped.
    const auto isUnshaped = [](char32_t c) { return c != kAlefWithMadda && FinishedForm::IsShapeable(c); };
    return std::ranges::any_of(text, isUnshaped) || !JoinsAsDrawn(text);
}
