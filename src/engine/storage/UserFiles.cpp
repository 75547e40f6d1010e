/*
 * Reads, writes and removes the player's files in one folder, which SetFolder must name first.
 * Each operation asks IsUsable before it builds a path. A refused name acts like a missing file,
 * except that Write also logs it.
 */
#include "engine/storage/UserFiles.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::size_t kLongestName = 120;

std::filesystem::path userFolder;

/// The preferences store shares the folder, and nobody else may touch its files.
bool IsUsable(std::string_view name)
{
    // Testing the start of the name also covers the files the store puts beside its own, such as
    // "preferences.dat.copy".
    return !userFolder.empty() && UserFiles::IsPlainName(name) && !name.starts_with(Preferences::kFileName);
}

} // namespace

void UserFiles::SetFolder(const std::filesystem::path& folder)
{
    userFolder = folder;
}

const std::filesystem::path& UserFiles::Folder()
{
    return userFolder;
}

bool UserFiles::IsPlainName(std::string_view name)
{
    // Slashes and bytes outside ASCII are not in these ranges, so a name cannot lead into another
    // folder.
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view(" ._-()").find(c) != std::string_view::npos;
    };
    // The ban on a leading dot rules out "." and "..". The test for an empty name must precede
    // `name[0]`.
    return !name.empty() && name.size() <= kLongestName && name[0] != '.' && std::ranges::all_of(name, isPlain);
}

bool UserFiles::Exists(std::string_view name)
{
    std::error_code error;
    return IsUsable(name) && std::filesystem::is_regular_file(userFolder / name, error);
}

std::optional<std::string> UserFiles::Read(std::string_view name)
{
    return IsUsable(name) ? ReadFile(userFolder / name) : std::nullopt;
}

bool UserFiles::Write(std::string_view name, std::string_view content)
{
    if (!IsUsable(name)) {
        Log::Error(Format("Refused to write the file '{0}'", name));
        return false;
    }
    try {
        ReplaceFile(userFolder / name, content);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void UserFiles::Remove(std::string_view name)
{
    // A file that is already gone is no error, and other failures are not reported.
    if (std::error_code error; IsUsable(name))
        std::filesystem::remove(userFolder / name, error);
}
