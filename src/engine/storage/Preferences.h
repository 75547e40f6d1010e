#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The device's key/value store. All that changes within one frame reaches the disk together, or not at all.
class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.dat";

    enum class Condition {
        Sound,
        /// The file was damaged, and the last good copy took its place.
        Restored,
        /// Neither the file nor its copy could be read: they were set aside and the store began empty.
        Lost,
    };

    /// Loads the store in a folder. Until then it lives in memory only.
    static void Open(const std::filesystem::path& folder);
    /// Writes what is left to write and empties the store.
    static void Close();
    static Condition ConditionAtOpen();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// What the last good copy held under a key when the store was opened.
    static std::optional<std::string> GetFromLastGoodCopy(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);

    /// Hands this frame's changes to the writer thread.
    static void Commit();
    /// Commits and waits for the disk. False when the last write failed.
    static bool Flush();
};
