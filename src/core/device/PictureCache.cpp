/*
 * Gets a picture by name, from a cached file if that decodes and otherwise over HTTPS from the
 * chosen store's server. A name must pass PictureCacheName before it reaches the disk or the URL.
 * A download is cached only once it has decoded, and the callback then gets the picture or null.
 * GameDic::Store has to be chosen before the first download, because the address is built from it.
 */
#include "core/device/PictureCache.h"

#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFiles.h"

namespace {

std::shared_ptr<const Image> Decode(std::string_view file)
{
    std::optional<Image> picture = Image::Decode(std::vector<std::uint8_t>(file.begin(), file.end()));
    return picture ? std::make_shared<Image>(*std::move(picture)) : nullptr;
}

std::shared_ptr<const Image> Keep(const HttpReply& reply, const std::string& path, const std::string& cacheName)
{
    const std::shared_ptr<const Image> picture = reply.Failed() ? nullptr : Decode(reply.body);
    if (!picture) {
        ZolmarDebug::LogError(reply.Failed() ? reply.error : "Not a picture: " + path);
        return nullptr;
    }
    // The cache holds a fresh JPEG encoding, whatever bytes the server sent, while the caller gets
    // the picture as first decoded.
    const std::vector<std::uint8_t> jpeg = picture->EncodeJpeg();
    UserFiles::Write(cacheName, std::string(jpeg.begin(), jpeg.end()));
    ZolmarDebug::Log("Texture Downloaded: " + path);
    return picture;
}

} // namespace

std::optional<std::string> PictureCacheName(std::string_view path)
{
    if (!UserFiles::IsPlainName(path) || !path.ends_with(".jpg"))
        return std::nullopt;
    // For example, "tank.jpg" is cached as "tank.dat".
    std::string name = ReplaceAll(path, ".jpg", ".dat");
    // The player's stores have the same ending and share the folder.
    if (EqualsIgnoreCase(name, Preferences::kFileName) || EqualsIgnoreCase(name, CommonDB::FailSafeDBPath))
        return std::nullopt;
    return name;
}

void FetchPicture(const std::string& path, std::function<void(std::shared_ptr<const Image>)> onDone)
{
    const std::optional<std::string> cacheName = PictureCacheName(path);
    if (!cacheName) {
        ZolmarDebug::LogError("Picture path refused: " + path);
        onDone(nullptr);
        return;
    }
    // A missing file counts as empty text. Whatever does not decode falls through to a download,
    // which replaces the file.
    if (const std::shared_ptr<const Image> cached = Decode(UserFiles::Read(*cacheName).value_or(""))) {
        ZolmarDebug::Log("Texture Exists: " + path);
        onDone(cached);
        return;
    }

    const AppStore& store = GameDic::Store;
    const std::string url = Format("https://{0}/api/{1}/files/{2}?p={3}", store.IpAddress, store.ProjectName,
                                   Http::Escape(path), store.PortNo);
    // The reply can arrive after this function has returned, so the lambda owns its copies instead
    // of referring to the arguments.
    Http::Send({.url = url}, [path, name = *cacheName, onDone = std::move(onDone)](const HttpReply& reply) {
        onDone(Keep(reply, path, name));
    });
}
