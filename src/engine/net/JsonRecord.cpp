#include "engine/net/JsonRecord.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"

namespace {

JsonRecord RequireObject(const Json& value)
{
    if (!value.is_object())
        throw std::runtime_error("A JSON object was expected");
    return JsonRecord(value);
}

} // namespace

JsonRecord::JsonRecord(const Json& object) : _source(WriteJson(object))
{
    if (!object.is_object())
        return;
    for (const auto& [key, value] : object.items()) {
        if (value.is_array())
            std::ranges::transform(value, std::back_inserter(_lists[key]), JsonText);
        else
            _texts[key] = JsonText(value);
    }
}

JsonRecord JsonRecord::Parse(std::string_view text)
{
    return RequireObject(ParseJson(text));
}

std::vector<JsonRecord> JsonRecord::ParseList(std::string_view text)
{
    const Json list = ParseJson(text);
    if (!list.is_array())
        throw std::runtime_error("A JSON array was expected");
    std::vector<JsonRecord> records;
    std::ranges::transform(list, std::back_inserter(records), RequireObject);
    return records;
}

std::string JsonRecord::Text(std::string_view key) const
{
    const auto found = _texts.find(key);
    return found != _texts.end() ? found->second : std::string();
}

int JsonRecord::Int(std::string_view key, int fallback) const
{
    return ParseInt(Text(key)).value_or(fallback);
}

std::vector<std::string> JsonRecord::List(std::string_view key) const
{
    const auto found = _lists.find(key);
    return found != _lists.end() ? found->second : std::vector<std::string>();
}

void JsonRecord::RemoveQuotes()
{
    for (auto& [key, text] : _texts)
        std::erase(text, '"');
    for (auto& [key, list] : _lists) {
        for (std::string& text : list)
            std::erase(text, '"');
    }
}
