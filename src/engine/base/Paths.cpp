/*
 * Takes the folder two levels above the program file, once.
 */
#include "engine/base/Paths.h"

const std::filesystem::path& Paths::Installation()
{
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}
