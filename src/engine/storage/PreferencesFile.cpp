/*
 * Stores the preferences as text with a checksum and writes them on a thread of its own. Save
 * leaves the values in `_waiting`; the writer takes them, writes with the mutex released, and
 * keeps them in `_unwritten` if that fails. One condition variable tells the writer of new work or
 * closing, and tells WaitUntilWritten of a finished write. Load reads the files without the mutex,
 * so it belongs before the first Save.
 */
#include "engine/storage/PreferencesFile.h"

#include <zlib.h>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// The file is a checksum line, then a line for each key and each value with "%" and line feeds escaped.

std::string Checksum(std::string_view body)
{
    return Format("crc32 {0:X8}", crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string Encode(const PreferencesFile::Values& values)
{
    const auto line = [](std::string_view text) {
        // "%" must be escaped first, or the "%" of a new "%0A" would be escaped again. "50%" and a
        // line feed become "50%25%0A".
        return ReplaceAll(ReplaceAll(text, "%", "%25"), "\n", "%0A") + '\n';
    };
    std::string body;
    for (const auto& [key, value] : values)
        body += line(key) + line(value);
    return Checksum(body) + '\n' + body;
}

std::optional<PreferencesFile::Values> Decode(std::string_view text)
{
    const std::size_t headEnd = text.find('\n');
    if (headEnd == text.npos || text.substr(0, headEnd) != Checksum(text.substr(headEnd + 1)))
        return std::nullopt;

    // The reverse order of Encode: a literal "%0A" is stored as "%250A", and undoing "%25" first
    // would turn it into a line feed.
    const auto unescape = [](std::string_view line) { return ReplaceAll(ReplaceAll(line, "%0A", "\n"), "%25", "%"); };
    const std::vector<std::string> lines = Split(text.substr(headEnd + 1), '\n');
    PreferencesFile::Values values;
    // Lines come in pairs of key and value; a last piece without a partner is passed over.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        values[unescape(lines[i])] = unescape(lines[i + 1]);
    return values;
}

void SetAside(const fs::path& path)
{
    std::error_code error;
    fs::path aside = fs::path(path) += ".damaged";
    // Looks for a free name, ".damaged", then ".damaged-2" and so on, so that files set aside
    // earlier are kept.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fs::path(path) += Format(".damaged-{0}", number);
    fs::rename(path, aside, error);
    Log::Error(Format("{0} is damaged and was set aside as {1}", path.string(), aside.filename().string()));
}

std::optional<PreferencesFile::Values> LoadOrSetAside(const fs::path& path, bool& damaged)
{
    // A missing file is not a damaged one, which keeps a first start from being reported as Lost.
    if (std::error_code error; !fs::exists(path, error))
        return std::nullopt;
    std::optional<PreferencesFile::Values> values = Decode(ReadFile(path).value_or(""));
    if (!values) {
        damaged = true;
        SetAside(path);
    }
    return values;
}

} // namespace

// The thread starts here and uses the other members at once, so `_writer` must stay the last one
// declared.
PreferencesFile::PreferencesFile(const fs::path& path)
    : _path(path), _copyPath(fs::path(path) += ".copy"), _writer([this] { WriteUntilClosed(); })
{
}

PreferencesFile::~PreferencesFile()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    _writer.join();
}

PreferencesFile::Contents PreferencesFile::Load()
{
    using enum Preferences::Condition;
    bool damaged = false;
    const std::optional<Values> values = LoadOrSetAside(_path, damaged);
    const std::optional<Values> copy = LoadOrSetAside(_copyPath, damaged);
    if (values)
        return {*values, copy.value_or(Values()), Sound};
    if (copy)
        return {*copy, *copy, Restored};
    return {{}, {}, damaged ? Lost : Sound};
}

void PreferencesFile::Save(Values values)
{
    const std::lock_guard lock(_mutex);
    _waiting = std::move(values);
    _changed.notify_all();
}

bool PreferencesFile::WaitUntilWritten()
{
    std::unique_lock lock(_mutex);
    // Gives values that failed earlier another try, unless newer ones are waiting or being
    // written.
    if (!_waiting && !_writing)
        _waiting = std::exchange(_unwritten, std::nullopt);
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
    return !_unwritten;
}

void PreferencesFile::WriteUntilClosed()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _waiting || _closing; });
        // Checked before closing takes effect, so values saved just before the destructor are
        // still written.
        if (!_waiting)
            return;
        std::optional<Values> values = std::exchange(_waiting, std::nullopt);
        // Set before the mutex is released; otherwise WaitUntilWritten would find nothing waiting
        // and return during the write.
        _writing = true;
        lock.unlock();
        const bool written = Write(*values);
        lock.lock();
        _writing = false;
        // A success also clears an older failure, since each Save carries the whole store.
        _unwritten = written ? std::nullopt : std::move(values);
        _changed.notify_all();
    }
}

bool PreferencesFile::Write(const Values& values) const
{
    try {
        const std::string text = Encode(values);
        // After a restore there is no file at `_path` to move, so the good copy stays in place.
        ReplaceFile(_path, text, _copyPath);
        // The very first save has no older file to become its copy.
        if (!fs::exists(_copyPath))
            ReplaceFile(_copyPath, text);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(Format("Your progress could not be saved: {0}", error.what()));
        return false;
    }
}
