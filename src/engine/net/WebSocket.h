#pragma once

#include <memory>
#include <optional>
#include <string>

/// One WebSocket connection for text frames, plain or over verified TLS. No call blocks.
class WebSocket {
public:
    /// Starts connecting to a "ws://" or "wss://" URL.
    explicit WebSocket(const std::string& url);
    /// What was sent before still leaves; then the connection closes.
    ~WebSocket();

    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    void Send(std::string frame);
    /// The oldest frame not yet taken.
    std::optional<std::string> Receive();
    /// Whether the connection failed or ended. Frames that came before that can still be taken.
    bool IsLost() const;

    /// Does the reading and writing that is ready, for every connection.
    static void PollAll();

    class Connection;

private:
    std::shared_ptr<Connection> _connection;
};
