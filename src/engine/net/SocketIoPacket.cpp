#include "engine/net/SocketIoPacket.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/net/Json.h"

namespace {

using Kind = SocketIoPacket::Kind;

constexpr std::string_view kEventPrefix = "42";
constexpr double kLongestHeartbeatMs = 3'600'000;

SocketIoPacket OfKind(Kind kind)
{
    SocketIoPacket packet;
    packet.kind = kind;
    return packet;
}

SocketIoPacket ReadHandshake(std::string_view text)
{
    const Json settings = ParseJson(text);
    const double silence = settings.at("pingInterval").get<double>() + settings.at("pingTimeout").get<double>();
    if (!(silence >= 1))
        return {};

    SocketIoPacket packet = OfKind(Kind::Handshake);
    packet.heartbeat = std::chrono::milliseconds(static_cast<int>(std::min(silence, kLongestHeartbeatMs)));
    return packet;
}

SocketIoPacket ReadEvent(std::string_view text)
{
    // Digits before the array ask for an acknowledgement, which this client never gives.
    const Json arguments = ParseJson(text.substr(std::min(text.find_first_not_of("0123456789"), text.size())));
    SocketIoPacket packet = OfKind(Kind::Event);
    packet.event = arguments.at(0).get<std::string>();
    if (arguments.size() > 1)
        packet.message = JsonRecord(arguments[1]);
    packet.message.RemoveQuotes();
    return packet;
}

} // namespace

SocketIoPacket SocketIoPacket::Read(std::string_view frame)
{
    try {
        if (frame.starts_with('0'))
            return ReadHandshake(frame.substr(1));
        if (frame.starts_with(kEventPrefix))
            return ReadEvent(frame.substr(kEventPrefix.size()));
    } catch (const std::exception&) {
        return {};
    }

    if (frame == "2")
        return OfKind(Kind::Ping);
    if (frame.starts_with(kJoin))
        return OfKind(Kind::Joined);
    if (frame == "1" || frame == "41" || frame.starts_with("44"))
        return OfKind(Kind::Closed);
    return {};
}

std::string SocketIoPacket::WriteEvent(std::string_view event, const SocketFields& fields)
{
    Json payload = Json::object();
    for (const auto& [key, value] : fields)
        payload[key] = value;
    return std::string(kEventPrefix) + WriteJson(Json::array({event, payload}));
}
