#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/Preferences.h"

/// The preferences on disk: a file with a checksum, its last good copy, and the thread that writes them.
class PreferencesFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Contents {
        Values values;
        Values lastGoodCopy;
        Preferences::Condition condition = Preferences::Condition::Sound;
    };

    explicit PreferencesFile(const std::filesystem::path& path);
    /// Finishes writing first.
    ~PreferencesFile();

    /// Sets aside whichever of the two files is damaged.
    Contents Load();
    /// Returns at once. Values still waiting for the disk are superseded.
    void Save(Values values);
    /// False when the last write failed.
    bool WaitUntilWritten();

private:
    void WriteUntilClosed();
    bool Write(const Values& values) const;

    const std::filesystem::path _path, _copyPath;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Values> _waiting;
    /// What a failed write should have stored; it is tried again while nothing newer waits.
    std::optional<Values> _unwritten;
    bool _writing = false;
    bool _closing = false;
    std::thread _writer;
};
