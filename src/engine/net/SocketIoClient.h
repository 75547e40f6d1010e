#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/SocketIoPacket.h"

class WebSocket;

/// A link to a socket.io server. From `Connect` until `Close` it keeps trying to be connected; handlers run on the
/// main thread, from `Network::Poll`.
class SocketIoClient {
public:
    using Handler = std::function<void(const JsonRecord&)>;

    SocketIoClient();
    ~SocketIoClient();

    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    /// Takes "ws://HOST:PORT" or "wss://HOST:PORT". Changes nothing while a connection is up or being made.
    void Connect(std::string_view serverUrl);
    /// What was emitted before still leaves; nothing more is received.
    void Close();
    bool IsOpen() const { return _joined; }

    /// Sets the one handler of an event. The texts it reads hold no double quotes.
    void On(std::string event, Handler handler);
    /// Dropped unless the link is open, so that no message ever crosses from one connection to the next.
    void Emit(std::string_view event, const SocketFields& fields);

    static void PollAll();

private:
    using Clock = std::chrono::steady_clock;

    void Open();
    void Poll();
    void Handle(std::string_view frame);
    void Lose();

    /// Empty while closed.
    std::string _url;
    std::unique_ptr<WebSocket> _socket;
    bool _joined = false;
    std::chrono::milliseconds _heartbeat{0};
    /// With a socket, when the link counts as lost; without one, when to try again.
    Clock::time_point _deadline;
    std::map<std::string, Handler> _handlers;
};
