#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or power cut leaves either the old one or the new one, whole.
/// With `keepOldAs`, the old one lives on under that name. Throws std::system_error, leaving the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view content,
                 const std::filesystem::path& keepOldAs = {});
