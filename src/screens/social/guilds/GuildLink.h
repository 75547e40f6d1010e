#pragma once

#include <string>
#include <vector>

#include "engine/net/SocketIoClient.h"
#include "engine/scene/Component.h"

struct AidLine;
struct ChatLine;

/// The guild screen's own realtime connection, for the chat, the card requests and who is online in the player's guild.
class GuildLink final : public Component {
public:
    using Lines = std::vector<std::string>;

    void Open();
    void Close();
    bool IsOpen() const { return socketIO.IsOpen(); }

    void Send(const ChatLine& line);
    void Send(const AidLine& line);
    /// Tells the guild whether the player is here.
    void Announce(bool online);
    void AskWhoIsOnline();

    /// Raised again whenever a lost connection is back.
    Signal<> Connected;
    Signal<const Lines&> ChatChanged, AidsChanged;
    /// A member's id, and whether that member is online.
    Signal<const std::string&, bool> PresenceChanged;

private:
    void Bind(Binder& layout) override;

    void Events();
    void Relay(std::string event, std::string listKey, Signal<const Lines&>& signal);
    void SendStatus(bool online, const std::string& receiver);

    std::string url;
    SocketIoClient socketIO;
};
