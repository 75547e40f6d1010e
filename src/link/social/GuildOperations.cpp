/*
 * Builds the guild requests and hands them to the packet queue, with AskGuildServer choosing the
 * server for them. The operations differ in which replies reach the caller, so each callback has
 * its own rules for failure. GuildChange is the one that also alters the local client.
 */
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "link/PacketManager.h"
#include "link/queue/ReadReply.h"

namespace {

void AskGuildServer(Packet packet)
{
    packet.ResServer = ResponsiveServer::GuildServer;
    PacketManager::AddPacket(std::move(packet));
}

} // namespace

void PacketManager::GuildChange(const std::string& guildId, bool join, ReplyHandler callback)
{
    // One of the two stays null: joining sends the player's id as "afterId", leaving sends it as
    // "prevId".
    Json body = {{"prevId", nullptr}, {"afterId", nullptr}};
    body[join ? "afterId" : "prevId"] = GameClient::MainId();

    const auto answered = [guildId, join, callback = std::move(callback)](const Reply& reply) {
        // Leaving always works, so that nobody is held in a guild by a server that does not answer.
        if (!join || (reply && *reply != "none")) {
            // ClientUpdate is given just the field's name, so the new value has to be in place
            // before the call.
            Game::Client.guildId = join ? guildId : "none";
            ClientUpdate({"guildId"});
        }
        // The callback may be empty. It gets the raw reply even after a refused join, so it has to
        // tell the cases apart itself.
        if (callback)
            callback(reply);
    };
    AskGuildServer({.Kind = "PUT",
                    .PType = PacketType::Online,
                    .Url = "guild/clients/" + Http::Escape(guildId),
                    .JsonDic = Packet::BodyOf(body),
                    .Callback = answered});
}

void PacketManager::GuildCreate(std::string_view name, std::string_view description, int flag, TextHandler callback)
{
    const Json body = {{"leader", GameClient::MainId()}, {"name", name}, {"description", description}, {"flag", flag}};
    AskGuildServer({.Kind = "PUT",
                    .Url = "guild/new/" + Http::Escape(ServerManager::ProjectName),
                    .JsonDic = Packet::BodyOf(body),
                    .Callback = [callback = std::move(callback)](const Reply& reply) {
                        // Without a usable reply the callback is not called at all. It is not
                        // tested for being empty, so the caller must supply one. The quotes around
                        // the new id are dropped: "\"abc\"" arrives as abc.
                        if (reply && *reply != "none")
                            callback(ReplaceAll(*reply, "\"", ""));
                    }});
}

void PacketManager::GuildLoad(std::string_view guildId, RecordHandler callback)
{
    AskGuildServer({.PType = PacketType::Online,
                    .Url = "guild/id/" + Http::Escape(guildId),
                    .Callback = [callback = std::move(callback)](const Reply& reply) {
                        // A locked guild gives the caller nothing, and its reply bypasses
                        // ReadReply because it is not a record to parse.
                        const bool locked = reply && reply->starts_with("locked");
                        callback(locked ? std::nullopt : ReadReply(reply, JsonRecord::Parse, "Unable To Load Guild! "));
                    }});
}

void PacketManager::GuildRandLoad(std::string_view search, int limit, ListHandler callback)
{
    AskGuildServer(
        {.PType = PacketType::Online,
         .Url = Format("guild/rand/{0}/{1}/{2}", Http::Escape(ServerManager::ProjectName), Http::Escape(search), limit),
         .Callback = [callback = std::move(callback)](const Reply& reply) {
             // An empty text means nothing to list and skips the parser, while a missing reply
             // does not equal "" and still goes through ReadReply.
             callback(reply == "" ? std::nullopt : ReadReply(reply, JsonRecord::ParseList, "Unable To Load Guilds! "));
         }});
}

void PacketManager::GuildUpdate(std::string_view guildId, const Document& values, ReplyHandler callback)
{
    AskGuildServer({.Kind = "PUT",
                    .Url = "guild/update/" + Http::Escape(guildId),
                    .JsonDic = [text = values.ToJson()] { return text; },
                    .Callback =
                        [callback = std::move(callback)](const Reply& reply) {
                            // A "none" is dropped without a word to the caller, but a missing
                            // reply is passed on.
                            if (callback && reply != "none")
                                callback(reply);
                        }});
}
