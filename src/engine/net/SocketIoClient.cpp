#include "engine/net/SocketIoClient.h"

#include <algorithm>
#include <vector>

#include "engine/net/WebSocket.h"

namespace {

constexpr std::string_view kPath = "/socket.io/?EIO=4&transport=websocket";
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kRetryPause{2};

std::vector<SocketIoClient*>& Clients()
{
    // Never destroyed, since a client may be the last thing to go at exit.
    static auto* clients = new std::vector<SocketIoClient*>;
    return *clients;
}

} // namespace

SocketIoClient::SocketIoClient()
{
    Clients().push_back(this);
}

SocketIoClient::~SocketIoClient()
{
    std::erase(Clients(), this);
}

void SocketIoClient::Connect(std::string_view serverUrl)
{
    if (_socket)
        return;
    _url = std::string(serverUrl).append(kPath);
    Open();
}

void SocketIoClient::Close()
{
    Lose();
    _url.clear();
}

void SocketIoClient::On(std::string event, Handler handler)
{
    _handlers[std::move(event)] = std::move(handler);
}

void SocketIoClient::Emit(std::string_view event, const SocketFields& fields)
{
    if (_joined)
        _socket->Send(SocketIoPacket::WriteEvent(event, fields));
}

void SocketIoClient::PollAll()
{
    WebSocket::PollAll();
    // By index, because a handler may make or destroy another client.
    for (size_t i = 0; i < Clients().size(); ++i)
        Clients()[i]->Poll();
}

void SocketIoClient::Open()
{
    _socket = std::make_unique<WebSocket>(_url);
    _heartbeat = kConnectTimeout;
    _deadline = Clock::now() + kConnectTimeout;
}

void SocketIoClient::Poll()
{
    if (!_socket && !_url.empty() && Clock::now() >= _deadline)
        Open();

    // A handler may close the link, so the socket is looked at afresh for every frame.
    while (const auto frame = _socket ? _socket->Receive() : std::nullopt)
        Handle(*frame);

    if (_socket && (_socket->IsLost() || Clock::now() >= _deadline))
        Lose();
}

void SocketIoClient::Handle(std::string_view frame)
{
    using enum SocketIoPacket::Kind;

    const SocketIoPacket packet = SocketIoPacket::Read(frame);
    switch (packet.kind) {
    case Handshake:
        _heartbeat = packet.heartbeat;
        _socket->Send(std::string(SocketIoPacket::kJoin));
        break;
    case Joined:
        _joined = true;
        _deadline = Clock::now() + _heartbeat;
        break;
    case Ping:
        _socket->Send(std::string(SocketIoPacket::kPong));
        if (_joined)
            _deadline = Clock::now() + _heartbeat;
        break;
    case Closed:
        Lose();
        break;
    case Event:
        if (const auto found = _handlers.find(packet.event); _joined && found != _handlers.end())
            Handler(found->second)(packet.message);
        break;
    case Ignored:
        break;
    }
}

void SocketIoClient::Lose()
{
    _socket.reset();
    _joined = false;
    _deadline = Clock::now() + kRetryPause;
}
