#include "core/device/PictureCache.h"

#include "core/database/CommonDB.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"

std::optional<std::string> PictureCacheName(std::string_view path)
{
    if (!UserFiles::IsPlainName(path) || !path.ends_with(".jpg"))
        return std::nullopt;
    std::string name = ReplaceAll(path, ".jpg", ".dat");
    // The player's stores have the same ending and share the folder.
    if (EqualsIgnoreCase(name, Preferences::kFileName) || EqualsIgnoreCase(name, CommonDB::FailSafeDBPath))
        return std::nullopt;
    return name;
}
