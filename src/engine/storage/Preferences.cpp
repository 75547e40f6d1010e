/*
 * Keeps the key/value store in memory and hands copies of it to a PreferencesFile for writing.
 * Getters and setters work on the map alone, with numbers held as text. Setters mark the store as
 * changed, and Commit passes on the whole map if it is. Nothing here locks `store`, so callers
 * must not use it from several threads at once.
 */
#include "engine/storage/Preferences.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/storage/PreferencesFile.h"

namespace {

struct Store {
    PreferencesFile::Contents contents;
    std::unique_ptr<PreferencesFile> file;
    bool changed = false;
} store;

std::optional<std::string> Find(const PreferencesFile::Values& values, std::string_view key)
{
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace

void Preferences::Open(const std::filesystem::path& folder)
{
    Close();
    store.file = std::make_unique<PreferencesFile>(folder / kFileName);
    store.contents = store.file->Load();
    // The damaged file was set aside, so the next Commit has to write a new one even if no value
    // changes.
    store.changed = store.contents.condition == Condition::Restored;
}

void Preferences::Close()
{
    Flush();
    // Destroys the PreferencesFile, which joins its writer thread.
    store = {};
}

Preferences::Condition Preferences::ConditionAtOpen()
{
    return store.contents.condition;
}

bool Preferences::HasKey(std::string_view key)
{
    return store.contents.values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Find(store.contents.values, key).value_or(std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return ParseFloat(GetString(key)).value_or(fallback);
}

std::optional<std::string> Preferences::GetFromLastGoodCopy(std::string_view key)
{
    return Find(store.contents.lastGoodCopy, key);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    const auto [entry, added] = store.contents.values.try_emplace(std::string(key));
    // A new entry starts out empty, so without `added` setting a new key to an empty text would
    // pass for no change.
    store.changed |= added || entry->second != value;
    entry->second = value;
}

void Preferences::SetInt(std::string_view key, int value)
{
    SetString(key, Format("{0}", value));
}

void Preferences::SetFloat(std::string_view key, float value)
{
    SetString(key, Format("{0}", value));
}

void Preferences::DeleteKey(std::string_view key)
{
    store.changed |= store.contents.values.erase(std::string(key)) > 0;
}

void Preferences::Commit()
{
    // The file is tested first, so without one the changes stay marked. Save takes its values by
    // copy, and later setters cannot alter what the writer holds.
    if (store.file && std::exchange(store.changed, false))
        store.file->Save(store.contents.values);
}

bool Preferences::Flush()
{
    Commit();
    return !store.file || store.file->WaitUntilWritten();
}
