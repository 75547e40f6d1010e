#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/JsonRecord.h"

/// What is emitted with an event: the members of a flat JSON object of texts, in order.
using SocketFields = std::vector<std::pair<std::string, std::string>>;

/// One WebSocket frame of the socket.io protocol (engine.io version 4), as far as a client needs it.
struct SocketIoPacket {
    enum class Kind {
        /// Malformed, or of no use to a client.
        Ignored,
        Handshake,
        Ping,
        /// The server accepted the client; events may flow.
        Joined,
        /// The server refused the client or sent it away.
        Closed,
        Event,
    };

    static constexpr std::string_view kPong = "3";
    static constexpr std::string_view kJoin = "40";

    Kind kind = Kind::Ignored;
    /// For a handshake: the longest the server may stay silent between two pings.
    std::chrono::milliseconds heartbeat{0};
    std::string event;
    JsonRecord message;

    /// Takes any bytes at all, and never throws.
    static SocketIoPacket Read(std::string_view frame);
    static std::string WriteEvent(std::string_view event, const SocketFields& fields);
};
