#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Json.h"

/// A JSON object from a server, read forgivingly: a member that is missing or of the wrong kind reads as nothing.
class JsonRecord {
public:
    JsonRecord() = default;
    /// Anything but an object gives an empty record.
    explicit JsonRecord(const Json& object);

    /// Throws unless the text is a JSON object.
    static JsonRecord Parse(std::string_view text);
    /// Throws unless the text is a JSON array of objects.
    static std::vector<JsonRecord> ParseList(std::string_view text);

    /// A string's content, or the JSON text of a number or a flag.
    std::string Text(std::string_view key) const;
    int Int(std::string_view key, int fallback = 0) const;
    /// The texts in an array.
    std::vector<std::string> List(std::string_view key) const;
    /// The whole object, for logs.
    const std::string& Source() const { return _source; }

    /// Takes every double quote out of every text.
    void RemoveQuotes();

private:
    std::string _source;
    std::map<std::string, std::string, std::less<>> _texts;
    std::map<std::string, std::vector<std::string>, std::less<>> _lists;
};
