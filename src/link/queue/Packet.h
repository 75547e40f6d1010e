#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/Json.h"
#include "link/ServerManager.h"

/// The text a server answered, or nothing when the request failed.
using Reply = std::optional<std::string>;
using ReplyHandler = std::function<void(const Reply&)>;

/// A failed `Online` request shows the no-connection notice; a failed `Offline` one is only logged.
enum class PacketType { Offline, Online };

/// One queued request.
struct Packet {
    /// Gives a body's JSON text when the request leaves.
    using Body = std::function<std::string()>;
    /// A body that is fixed now.
    static Body BodyOf(const Json& dictionary);

    std::string Kind = "GET";
    PacketType PType = PacketType::Offline;
    /// The path under the project, already percent-encoded.
    std::string Url;
    std::optional<std::string> ExtraInfo;
    Body JsonDic;
    ReplyHandler Callback;
    /// Whether a failed request stays at the head of the queue, to be sent again.
    bool Retry = false;
    ResponsiveServer ResServer = ResponsiveServer::Default;
};
