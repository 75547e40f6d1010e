#include "link/startup/DatabaseName.h"

#include <algorithm>
#include <array>

#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"

namespace {

// In lower case, because some file systems do not tell cases apart.
constexpr std::array<std::string_view, 12> kKeyBeginnings = {
    "clientdata",    "clientid",      "zolmaranalytics", "override_lang", "system_lang",  "friend_inv_",
    "firsttimespin", "lastwheelspin", "supportanswer",   "supportsent",   "audio_volume", "music_volume"};

bool IsOwnFile(std::string_view lowerName)
{
    // Like the fail-safe database, any ".dat" may be a cached picture, whose names only the database knows.
    return lowerName.ends_with(".dat") || lowerName.starts_with(Preferences::kFileName) ||
           (lowerName.starts_with("dic") && lowerName.ends_with(".txt"));
}

} // namespace

bool IsSafeDatabaseName(std::string_view name)
{
    const std::string lowerName = ToLower(name);
    if (!UserFiles::IsPlainName(name) || IsOwnFile(lowerName))
        return false;
    if (std::ranges::any_of(kKeyBeginnings, [&](std::string_view key) { return lowerName.starts_with(key); }))
        return false;
    // Some keys are named by data, such as the marks of analytics rules. A stamp is told from them by its file.
    return !Preferences::HasKey(name) || UserFiles::Exists(name);
}
