#pragma once

#include <map>
#include <utility>

/// Keeps things on the graphics card while they are in use, and frees those that go unused for a while.
template <typename Key, typename Resource>
class ResourceCache {
public:
    /// Finds the resource, or stores what `make` returns.
    template <typename Make>
    Resource& Get(const Key& key, Make make)
    {
        auto entry = _entries.find(key);
        if (entry == _entries.end())
            entry = _entries.emplace(key, Entry{make(), _frame}).first;
        entry->second.lastUsed = _frame;
        return entry->second.resource;
    }

    /// Frees at once what will not be asked for again.
    template <typename IsStale>
    void FreeIf(IsStale isStale)
    {
        std::erase_if(_entries, [&](const auto& entry) { return isStale(entry.first); });
    }

    void EndFrame()
    {
        ++_frame;
        std::erase_if(_entries, [this](const auto& entry) { return _frame - entry.second.lastUsed > kIdleFrames; });
    }

    std::size_t Size() const { return _entries.size(); }

    static constexpr unsigned kIdleFrames = 300;

private:
    struct Entry {
        Resource resource;
        unsigned lastUsed;
    };

    std::map<Key, Entry> _entries;
    unsigned _frame = 0;
};
