#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A flat JSON object that keeps its keys in the order they were first set.
class Document {
public:
    using Value = std::variant<std::string, int, float, bool>;
    using Entry = std::pair<std::string, Value>;

    /// Throws unless the text is a JSON object. A value of another kind than Value's is kept as its JSON text.
    static Document FromJson(std::string_view json);
    std::string ToJson() const;
    /// The value as invariant text, which reads back as the same value.
    static std::string TextOf(const Value& value);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;
    /// Throws when the key is missing.
    std::string Text(std::string_view key) const;
    void Set(std::string_view key, Value value);
    /// Takes the other document's value for every key that this one already has.
    void Update(const Document& other);

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Document&) const = default;

private:
    std::vector<Entry> _entries;
};
