#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One enciphered text in the device's preferences, with a way back from damage.
class EncipheredEntry {
public:
    enum class Outcome {
        Absent,
        Loaded,
        /// Neither the entry nor its last good copy could be read. It has been set aside.
        Lost,
    };

    explicit constexpr EncipheredEntry(std::string_view key) : _key(key) {}

    /// Hands the stored text to `use`, which throws to refuse it; the last good copy is offered next.
    Outcome Load(const std::function<void(const std::string&)>& use) const;
    void Save(std::string_view text) const;
    bool Exists() const;
    void Delete() const;
    /// Moves the entry to the first free key of "KEY-aside-1", "KEY-aside-2" ..., where support can find it.
    void SetAside() const;

private:
    std::string_view _key;
};
