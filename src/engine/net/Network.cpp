#include "engine/net/Network.h"

#include <charconv>

#include "engine/net/Http.h"
#include "engine/net/SocketIoClient.h"

namespace {

constexpr int kHighestPort = 65535;

std::optional<Endpoint> redirection;
bool offline = false;

} // namespace

std::optional<Endpoint> Endpoint::Parse(std::string_view text)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;

    int port = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + colon + 1, end, port).ptr != end || port < 1 || port > kHighestPort)
        return std::nullopt;
    return Endpoint{std::string(text.substr(0, colon)), port};
}

void Network::UseRealAddresses()
{
    redirection.reset();
    offline = false;
}

void Network::RedirectTo(Endpoint server)
{
    redirection = std::move(server);
    offline = false;
}

void Network::GoOffline()
{
    redirection.reset();
    offline = true;
}

const std::optional<Endpoint>& Network::Redirection()
{
    return redirection;
}

bool Network::IsOffline()
{
    return offline;
}

void Network::Poll()
{
    Http::Poll();
    SocketIoClient::PollAll();
}
