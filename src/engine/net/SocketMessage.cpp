#include "engine/net/SocketMessage.h"

std::string SocketMessage::Text(std::string_view key) const
{
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string();
}

std::vector<std::string> SocketMessage::List(std::string_view key) const
{
    const auto found = lists.find(key);
    return found != lists.end() ? found->second : std::vector<std::string>();
}
