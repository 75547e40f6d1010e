#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

/// A fault in a data file. The message begins with the file and line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a data file: nothing, a text, a list or a map. It never changes and is cheap to copy.
class DataNode {
public:
    struct Entry;
    struct Origin {
        /// Lives as long as the program.
        std::string_view file;
        int line = 0;
    };

    DataNode() = default;
    DataNode(std::string text, Origin origin);
    DataNode(std::vector<DataNode> items, Origin origin);
    DataNode(std::vector<Entry> entries, Origin origin);

    explicit operator bool() const { return _content != nullptr; }
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    /// Fails unless this is a text.
    const std::string& Text() const;
    /// Empty for nothing; fails for a text or a map.
    std::span<const DataNode> Items() const;
    /// In the file's order. Empty for nothing; fails for a text or a list.
    std::span<const Entry> Entries() const;

    /// Nothing when this is no map or lacks the key.
    const DataNode& operator[](std::string_view key) const;
    /// Fails when the key is missing.
    const DataNode& Require(std::string_view key) const;

    /// Converts through the overload of `Read` for that type; fails when it does not fit.
    template <class T>
    T As() const
    {
        T value{};
        Read(*this, value);
        return value;
    }
    /// The value under a key, or the fallback when the key is missing.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const
    {
        const DataNode& node = (*this)[key];
        return node ? node.As<T>() : fallback;
    }

    Origin Where() const;
    /// The same for every copy of a node, so it can key a cache of what was made from it.
    const void* Identity() const { return _content.get(); }
    /// Throws a DataError that names this node's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Content;
    std::shared_ptr<const Content> _content;
};

struct DataNode::Entry {
    std::string key;
    DataNode value;
};

// A type is read from data by giving it an overload like these.
void Read(const DataNode& node, DataNode& value);
void Read(const DataNode& node, std::string& value);
void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, float& value);
/// One number stands for all components.
void Read(const DataNode& node, Vec2& value);
/// One number stands for all components; [x, y] leaves z at 0.
void Read(const DataNode& node, Vec3& value);
void Read(const DataNode& node, Vec4& value);

/// Whether a member such as `TopLeft` is meant by the text: as it stands, or as `top-left`.
bool NamesEnumMember(std::string_view text, std::string_view member);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const DataNode& node, Enum& value)
{
    for (const EnumMember<Enum>& member : EnumMembers<Enum>()) {
        if (NamesEnumMember(node.Text(), member.name)) {
            value = member.value;
            return;
        }
    }
    node.Fail("'" + node.Text() + "' is none of the choices here");
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value)
{
    value = node.As<T>();
}

template <class T>
void Read(const DataNode& node, std::vector<T>& values)
{
    values.clear();
    for (const DataNode& item : node.Items())
        values.push_back(item.As<T>());
}

template <class T, std::size_t Size>
void Read(const DataNode& node, std::array<T, Size>& values)
{
    if (node.Items().size() != Size)
        node.Fail("expected a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i)
        Read(node.Items()[i], values[i]);
}
