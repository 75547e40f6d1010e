#pragma once

#include <string>
#include <string_view>

#include "core/language/AppStore.h"

/// Makes texts that are composed at run time fit for a label. Screens reach it through GUIManager.
class GUIText {
public:
    /// Joins and turns round Persian and Arabic, for those two languages only. A shaped text stays as it is.
    static std::string LangFix(std::string_view str);
    static std::string LangFix(std::string_view str, EnumLangs lang);
    /// `index` counts letters, not bytes.
    static std::string ReplaceAt(std::string_view input, int index, char32_t newChar);
    /// Removes from what a player typed all that separates fields in stored and sent texts.
    static std::string Unmark(std::string_view str);

    // Each takes whole seconds, and gives `zeroString` for none or fewer.
    /// A clock ("01:02:03"), or words in Persian.
    static std::string TimeToString(int t, std::string_view zeroString);
    /// The two largest units ("1h 2m"), or words in Persian.
    static std::string TimeToString2(int t, std::string_view zeroString);
    static std::string TimeToStringFa(int t, std::string_view zeroString);
    static std::string TimeToStringEn(int t, std::string_view zeroString);
    static std::string TimeToStringEn2(int t, std::string_view zeroString);

    /// `ms` is hundredths of a second.
    static void TimeToMsec(float tt, int& mm, int& ss, int& ms);
    static std::string TimeToMsecString(float t);
};
