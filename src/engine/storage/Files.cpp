/*
 * Reads whole files, and replaces files by way of a temporary one. ReplaceFile writes and syncs
 * the new content beside the target, then renames it into place, while Descriptor owns the POSIX
 * handle and turns failed calls into std::system_error.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// An open file or folder whose failures throw.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _path(path), _handle(open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        // When this throws, the destructor does not run, so close is never called with an invalid
        // handle.
        Check(_handle >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_handle); }

    void Write(std::string_view content)
    {
        while (!content.empty()) {
            const ssize_t written = write(_handle, content.data(), content.size());
            // An interrupted write returns -1 and counts as 0 bytes, so the loop tries again.
            // After a short write of 4 bytes out of 10, the remaining 6 follow.
            Check(written >= 0 || errno == EINTR);
            content.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    void Sync() { Check(fsync(_handle) == 0); }

private:
    void Check(bool succeeded) const
    {
        if (!succeeded)
            throw std::system_error(errno, std::generic_category(), "cannot write " + _path.string());
    }

    fs::path _path;
    int _handle;
};

} // namespace

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, error))
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void ReplaceFile(const fs::path& path, std::string_view content, const fs::path& keepOldAs)
{
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = fs::path(path) += ".tmp";
    try {
        fs::create_directories(folder);
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        // The content must be on the disk before the rename is, or a power cut could leave the new
        // name on an incomplete file.
        file.Sync();
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    if (!keepOldAs.empty() && fs::exists(path))
        fs::rename(path, keepOldAs);
    fs::rename(temporary, path);
    // Syncing the folder makes the renames themselves last.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}
