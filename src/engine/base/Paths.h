#pragma once

#include <filesystem>

/// Where the files that ship with the game are: beside the folder that holds the program.
class Paths {
public:
    /// The text sources: scenes, models, the database.
    static std::filesystem::path Data() { return Installation() / "data"; }
    /// The pictures, sounds and fonts that the build made.
    static std::filesystem::path Assets() { return Installation() / "assets"; }
    static const std::filesystem::path& Installation();
};
