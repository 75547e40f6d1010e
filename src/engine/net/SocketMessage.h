#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// What is emitted with an event: the members of a flat JSON object of texts, in order.
using SocketFields = std::vector<std::pair<std::string, std::string>>;

/// The object that came with an event, its members read as texts.
struct SocketMessage {
    /// The payload as it came, for logs.
    std::string json;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;

    /// A member's text without double quotes; empty when it is missing or an array.
    std::string Text(std::string_view key) const;
    /// The texts of an array member; empty when it is missing or not an array.
    std::vector<std::string> List(std::string_view key) const;
};
