#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The file in the data folder that caches a picture named by the database; none unless it is a plain "NAME.jpg".
std::optional<std::string> PictureCacheName(std::string_view path);
