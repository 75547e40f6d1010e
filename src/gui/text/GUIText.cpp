/*
 * Prepares text for labels in two ways: it shapes Persian and Arabic, and it spells out durations.
 * LangFix normalises some letters, shapes the text, then repairs what shaping did. The time
 * methods pick a Persian or an English form by the current language; the Persian one passes its
 * words through LangFix, and both worded forms share SpellTime.
 */
#include "gui/text/GUIText.h"

#include <algorithm>
#include <array>

#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/ui/text/RightToLeft.h"

namespace {

constexpr char32_t kKeheh = 0x06A9, kKehehIsolated = 0xFB90;
constexpr char32_t kArabicYeh = 0x064A, kAlefWithMadda = 0x0622;
constexpr std::u32string_view kOtherYehs = U"\u06CC\u0649\uFEEF\uFEF1\uFBFC";
constexpr std::u32string_view kAlefsWithHamza = U"\u0623\uFE83";
constexpr std::string_view kSeparators = "\n:,;\"'#";

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

struct TimeUnit {
    int seconds;
    std::string_view letter, persian;
};

// Largest first, because SpellTime takes the first unit that fits and then the one after it.
constexpr std::array<TimeUnit, 4> kTimeUnits{
    {{kDay, "d", "روز"}, {kHour, "h", "ساعت"}, {kMinute, "m", "دقیقه"}, {1, "s", "ثانیه"}}};

/// The largest unit in a positive time, and the next smaller one unless there is none of it.
template <class Spell>
std::string SpellTime(int t, std::string_view joint, Spell spell)
{
    // A time of at least 1 always finds a unit, as the last is one second; zero or less would find
    // none and must be caught by the caller.
    const auto large = std::ranges::find_if(kTimeUnits, [t](const TimeUnit& unit) { return t >= unit.seconds; });
    std::string text = spell(t / large->seconds, *large);
    // Looks at the next unit only: 3725 gives "1h 2m", but 3605 gives "1h", since the 5 seconds
    // are not minutes.
    if (const auto small = large + 1; small != kTimeUnits.end() && t % large->seconds >= small->seconds)
        text.append(joint).append(spell(t % large->seconds / small->seconds, *small));
    return text;
}

void ReplaceEach(std::u32string& letters, std::u32string_view these, char32_t with)
{
    std::ranges::replace_if(
        letters, [these](char32_t letter) { return these.find(letter) != these.npos; }, with);
}

EnumLangs CurrentLanguage()
{
    // English stands in until a dictionary is loaded.
    return GameDic::Lang ? GameDic::Lang->EnumLang : EnumLangs::En;
}

} // namespace

std::string GUIText::LangFix(std::string_view str)
{
    return LangFix(str, CurrentLanguage());
}

std::string GUIText::LangFix(std::string_view str, EnumLangs lang)
{
    if (lang != EnumLangs::Fa && lang != EnumLangs::Ar)
        return std::string(str);

    std::u32string letters = ToUtf32(str);
    for (std::size_t i = 0; i + 1 < letters.size(); ++i) {
        // A keheh at the end of the text or before a space is left as it is.
        if (letters[i] == kKeheh && letters[i + 1] != U' ')
            letters[i] = kKehehIsolated;
    }
    // Done before shaping, so that the shaper meets one kind of yeh only.
    ReplaceEach(letters, kOtherYehs, kArabicYeh);

    letters = ToUtf32(ShapeRightToLeft(ToUtf8(letters)));
    // Done after shaping, so the set holds a presentation form of the letter as well as the plain
    // one.
    ReplaceEach(letters, kAlefsWithHamza, kAlefWithMadda);

    // Shaping can pull a written "\n" apart, and turn it round.
    return ReplaceAll(ReplaceAll(ToUtf8(letters), "\\ n", "\\n"), "n \\", "\\n");
}

std::string GUIText::ReplaceAt(std::string_view input, int index, char32_t newChar)
{
    std::u32string letters = ToUtf32(input);
    // Throws when the index is outside the text; a negative one turns into a huge unsigned number
    // and throws as well.
    letters.at(index) = newChar;
    return ToUtf8(letters);
}

std::string GUIText::Unmark(std::string_view str)
{
    std::string text(str);
    // Working byte by byte cannot split a letter, because these separators are ASCII and no longer
    // UTF-8 sequence contains such bytes.
    std::erase_if(text, [](char letter) { return kSeparators.find(letter) != kSeparators.npos; });
    return text;
}

std::string GUIText::TimeToString(int t, std::string_view zeroString)
{
    // Only Persian gets words; Arabic gets the clock like the other languages.
    return CurrentLanguage() == EnumLangs::Fa ? TimeToStringFa(t, zeroString) : TimeToStringEn(t, zeroString);
}

std::string GUIText::TimeToString2(int t, std::string_view zeroString)
{
    return CurrentLanguage() == EnumLangs::Fa ? TimeToStringFa(t, zeroString) : TimeToStringEn2(t, zeroString);
}

std::string GUIText::TimeToStringFa(int t, std::string_view zeroString)
{
    if (t <= 0)
        return std::string(zeroString);
    return LangFix(
        SpellTime(t, " و ", [](int count, const TimeUnit& unit) { return Format("{0} {1}", count, unit.persian); }));
}

std::string GUIText::TimeToStringEn(int t, std::string_view zeroString)
{
    // A clock has no place for days, so 90000 becomes "1d 1h".
    if (t <= 0 || t >= kDay)
        return TimeToStringEn2(t, zeroString);
    if (t >= kHour)
        return Format("{0:D2}:{1:D2}:{2:D2}", t / kHour, t % kHour / kMinute, t % kMinute);
    // Below an hour the hours are left out: 65 gives "01:05".
    return Format("{0:D2}:{1:D2}", t / kMinute, t % kMinute);
}

std::string GUIText::TimeToStringEn2(int t, std::string_view zeroString)
{
    if (t <= 0)
        return std::string(zeroString);
    return SpellTime(t, " ", [](int count, const TimeUnit& unit) { return Format("{0}{1}", count, unit.letter); });
}

void GUIText::TimeToMsec(float tt, int& mm, int& ss, int& ms)
{
    // Fractions of a hundredth are cut off. 75.5 seconds make 7550, which splits into 1, 15 and
    // 50.
    const int hundredths = TruncateToInt(tt * 100);
    mm = hundredths / 6000;
    ss = hundredths % 6000 / 100;
    ms = hundredths % 100;
}

std::string GUIText::TimeToMsecString(float t)
{
    int mm = 0, ss = 0, ms = 0;
    TimeToMsec(t, mm, ss, ms);
    return Format("{0:D2}:{1:D2}.{2:D2}", mm, ss, ms);
}
