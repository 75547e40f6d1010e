#include "engine/net/Json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

constexpr int kMaxDepth = 32;

} // namespace

Json ParseJson(std::string_view text)
{
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw std::runtime_error("The JSON text is nested too deeply");
        return true;
    });
}

std::string WriteJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonText(const Json& value)
{
    if (value.is_null())
        return {};
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}
