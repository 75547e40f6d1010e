#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's own files, in the application's data folder. Names often come from a server,
/// so anything but a plain file name is refused.
class UserFiles {
public:
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    /// Letters, digits, blanks and `._-()`, not starting with a dot.
    static bool IsPlainName(std::string_view name);

    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    /// Replaces the file atomically. A failure is logged and leaves the old file whole.
    static bool Write(std::string_view name, std::string_view content);
    static void Remove(std::string_view name);
};
