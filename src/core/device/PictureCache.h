#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Image;

/// The file in the data folder that caches a picture named by the database; none unless it is a plain "NAME.jpg".
std::optional<std::string> PictureCacheName(std::string_view path);

/// Gives a picture of the file server: at once from the cache, or else when it has been downloaded and cached.
/// A failure is logged, and gives null.
void FetchPicture(const std::string& path, std::function<void(std::shared_ptr<const Image>)> onDone);
