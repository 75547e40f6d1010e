#include "core/storage/Document.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Json.h"

namespace {

Document::Value ValueOf(const Json& json)
{
    if (json.is_boolean())
        return json.get<bool>();
    std::string text = JsonText(json);
    if (json.is_number_integer()) {
        if (const std::optional<int> number = ParseInt(text))
            return *number;
    } else if (json.is_number_float()) {
        if (const std::optional<float> number = ParseFloat(text))
            return *number;
    }
    return text;
}

Json JsonOf(const Document::Value& value)
{
    // Through its text, so that 0.8f is written as 0.8 and not as 0.800000011920929.
    if (std::holds_alternative<float>(value)) {
        const Json number = Json::parse(Document::TextOf(value), nullptr, false);
        return number.is_discarded() ? Json() : number;
    }
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

} // namespace

Document Document::FromJson(std::string_view json)
{
    const Json object = ParseJson(json);
    if (!object.is_object())
        throw std::invalid_argument("The text is not a JSON object");
    Document document;
    for (const auto& [key, value] : object.items())
        document._entries.emplace_back(key, ValueOf(value));
    return document;
}

std::string Document::ToJson() const
{
    Json object = Json::object();
    for (const auto& [key, value] : _entries)
        object[key] = JsonOf(value);
    return WriteJson(object);
}

std::string Document::TextOf(const Value& value)
{
    return std::visit([](const auto& plain) { return Format("{0}", plain); }, value);
}

const Document::Value* Document::Find(std::string_view key) const
{
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry != _entries.end() ? &entry->second : nullptr;
}

std::string Document::Text(std::string_view key) const
{
    if (const Value* value = Find(key))
        return TextOf(*value);
    throw std::out_of_range(Format("The key '{0}' is not in the document", key));
}

void Document::Set(std::string_view key, Value value)
{
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    if (entry != _entries.end())
        entry->second = std::move(value);
    else
        _entries.emplace_back(key, std::move(value));
}

void Document::Update(const Document& other)
{
    for (auto& [key, value] : _entries) {
        if (const Value* newer = other.Find(key))
            value = *newer;
    }
}
