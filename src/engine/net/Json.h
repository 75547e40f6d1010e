#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

/// Parses text that came from outside. Throws when it is malformed, or nested deeply enough to overflow the stack.
Json ParseJson(std::string_view text);

/// Writes compact JSON; bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);

/// A string's content, or any other value's JSON text; nothing for null.
std::string JsonText(const Json& value);
