/*
 * Translates between the guild's socket events and the signals and calls that the guild screens
 * use. Bind reads the address and registers the handlers, so it has to run before Open. Outgoing
 * events carry the player's current guild id or a receiver, read at the time of sending; incoming
 * ones are unpacked and raised as signals.
 */
#include "screens/social/guilds/GuildLink.h"

#include <utility>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "engine/base/Log.h"
#include "engine/net/JsonRecord.h"
#include "engine/scene/Binder.h"
#include "screens/social/guilds/GuildLines.h"

REGISTER_COMPONENT(GuildLink);

namespace {

/// The protocol's own spelling.
constexpr const char* kReceiver = "reciever";

} // namespace

void GuildLink::Open()
{
    socketIO.Connect(url);
}

void GuildLink::Close()
{
    socketIO.Close();
}

void GuildLink::Send(const ChatLine& line)
{
    socketIO.Emit("chat", {{"guild", Game::Client.guildId}, {"message", line.Serialize()}});
}

void GuildLink::Send(const AidLine& line)
{
    socketIO.Emit("aidRequest", {{"guild", Game::Client.guildId}, {"request", line.Serialize()}});
}

void GuildLink::Announce(bool online)
{
    // The guild's own id stands as the receiver here, whereas a reply to a single request goes to
    // the receiver which that request names.
    SendStatus(online, Game::Client.guildId);
}

void GuildLink::AskWhoIsOnline()
{
    socketIO.Emit("reqOnlineStat", {{"guild", Game::Client.guildId}});
}

void GuildLink::Bind(Binder& layout)
{
    url = layout.Required<std::string>("url");
    Events();
}

void GuildLink::Events()
{
    socketIO.On("connected", [this](const JsonRecord&) {
        Log::Info("Socket Opened!");
        // Listeners run before joinGuild is sent. GuildHall uses this signal to load the guild.
        Connected.emit();
        socketIO.Emit("joinGuild", {{"guild", Game::Client.guildId}});
    });
    Relay("chatChanged", "messages", ChatChanged);
    Relay("aidsChanged", "aids", AidsChanged);
    // Being able to answer is itself the proof of being online, so the status is always true.
    socketIO.On("reqOnlineStat", [this](const JsonRecord& request) { SendStatus(true, request.Text(kReceiver)); });
    socketIO.On("resOnlineStat", [this](const JsonRecord& status) {
        // SendStatus writes "1" or "0"; anything but 1 counts as offline.
        PresenceChanged.emit(status.Text("_id"), status.Int("online") == 1);
    });
}

void GuildLink::Relay(std::string event, std::string listKey, Signal<const Lines&>& signal)
{
    // The key is moved into the handler because the parameter ends with this call. The signal is
    // held by reference, which works because the signals are members declared before the socket
    // and so outlive it.
    socketIO.On(std::move(event), [listKey = std::move(listKey), &signal](const JsonRecord& message) {
        ZolmarDebug::Log(message.Source(), DebugMODE::ExtendedDebug);
        signal.emit(message.List(listKey));
    });
}

void GuildLink::SendStatus(bool online, const std::string& receiver)
{
    socketIO.Emit("resOnlineStat",
                  {{"_id", GameClient::MainId()}, {"online", online ? "1" : "0"}, {kReceiver, receiver}});
}
