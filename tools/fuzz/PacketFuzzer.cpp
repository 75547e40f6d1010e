// Any frame is read without an exception, and an event that was read can be sent on.
#include <string>

#include "engine/net/SocketIoPacket.h"
#include "fuzz/Fuzz.h"

void Fuzz(std::string_view input)
{
    using Kind = SocketIoPacket::Kind;
    const SocketIoPacket packet = SocketIoPacket::Read(input);
    Demand(packet.kind != Kind::Handshake || packet.heartbeat.count() > 0, "a handshake sets a heartbeat");
    if (packet.kind != Kind::Event)
        return;

    const std::string id = packet.message.Text("id");
    const SocketIoPacket echo = SocketIoPacket::Read(SocketIoPacket::WriteEvent(packet.event, {{"id", id}}));
    Demand(echo.event == packet.event && echo.message.Text("id") == id, "an event reads back the same");
}
