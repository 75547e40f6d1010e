/*
 * Moves the player's profile between Game::Client, the local store and the server, and sends
 * support feedback. Requests are queued through AddPacket, and what depends on the answer happens
 * in the packet's callback. ClientUpdate is the common way out: a new name, a new avatar and held
 * changes are written to Game::Client first and then pushed by it. On the way in, ClientLoad and
 * ApplyHeldChanges let ProfileChanges build the new profile and assign it only once that has
 * succeeded.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/StartMessage.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "link/PacketManager.h"
#include "link/account/ProfileChanges.h"
#include "link/queue/ReadReply.h"

namespace {

std::string ClientPath(std::string_view clientId)
{
    return "client_id/" + Http::Escape(clientId);
}

// Keys in dontSaveImplicitly stay out of a full ClientUpdate; there they travel only when a caller
// names them.
PacketManager::Keys EveryKey(const Document& profile)
{
    PacketManager::Keys keys;
    for (const auto& [key, value] : profile) {
        if (std::ranges::count(GameClient::dontSaveImplicitly, key) == 0)
            keys.push_back(key);
    }
    return keys;
}

// Compares beginnings, so a marker followed by further text counts too. The missing reply is
// tested first because the later tests read through it.
bool HoldsNoDocument(const Reply& reply)
{
    return !reply || reply->empty() || reply->starts_with("error") || reply->starts_with("locked") ||
           reply->starts_with("none");
}

void ApplyHeldChanges(const Reply& reply)
{
    if (!reply || *reply == "none")
        return;
    if (*reply == "locked")
        StartMessage::Show(StartMessage::START_MSG::Locked);

    const JsonRecord held = JsonRecord::Parse(*reply);
    const std::string absolute = held.Text("later_set");
    const std::string relative = held.Text("later_add");
    if (absolute.empty() && relative.empty() && held.Text("later_support").empty())
        return;

    Game::Client = ProfileChanges::WithHeldChanges(Game::Client, absolute, relative);
    PacketManager::ClientUpdate();
}

} // namespace

void PacketManager::ClientNew(ReplyHandler callback)
{
    // The body is read from Game::Client when the packet asks for it, so it includes changes made
    // after queueing.
    AddPacket({.Kind = "PUT",
               .Url = "client",
               .JsonDic = [] { return Game::Client.MongoClient.ToJson(); },
               .Callback = std::move(callback)});
}

// Pushes the named keys, or everything that EveryKey returns when none is named. The local save
// comes first, so a key that the profile lacks stops the push but not the save.
void PacketManager::ClientUpdate(const Keys& keys, ReplyHandler callback, std::optional<std::string> extraInfo)
{
    Game::Client.SaveToPrefs();

    const Document& profile = Game::Client.MongoClient;
    Document pushed;
    for (const std::string& key : keys.empty() ? EveryKey(profile) : keys) {
        if (!profile.Has(key))
            return Log::Error("Client Dont Have Key : " + key);
        pushed.Set(key, *profile.Find(key));
    }

    const std::string id = GameClient::MainId();
    // Every reply but "none" reaches the callback, a missing one included. After "none" the
    // callback is not called.
    const auto answered = [id, callback = std::move(callback)](const Reply& reply) {
        if (reply != "none") {
            if (callback)
                callback(reply);
        } else if (id == GameClient::MainId()) {
            // The id may have arrived, or been restored, since this push was queued; "none" says nothing of that one.
            GameClient::DeleteStoredId();
        }
    };
    // The text is fixed now, unlike in ClientNew: if money is 100 here and 80 by the time the
    // packet leaves, this push still carries 100.
    AddPacket({.Kind = "PUT",
               .Url = ClientPath(id),
               .ExtraInfo = std::move(extraInfo),
               .JsonDic = [text = pushed.ToJson()] { return text; },
               .Callback = answered});
}

// The target is kept by reference until the reply comes, so it must live that long. A reply
// without a document leaves it untouched and gives the callback no value. The callback is called
// without a test, so it must not be empty.
void PacketManager::ClientLoad(std::string_view clientId, GameClient& target, ReplyHandler callback)
{
    const auto load = [&target](const std::string& text) {
        target = ProfileChanges::WithDocument(target, Document::FromJson(text));
        return text;
    };
    AddPacket({.PType = PacketType::Online,
               .Url = ClientPath(clientId),
               .Callback = [load, callback = std::move(callback)](const Reply& reply) {
                   callback(HoldsNoDocument(reply) ? std::nullopt : ReadReply(reply, load, "Unable To Load Client! "));
               }});
}

void PacketManager::ClientMultiLoad(const std::vector<std::string>& ids, std::string_view detail,
                                    std::string_view sortBy, int ascending, ListHandler callback)
{
    AddPacket({.Kind = "PUT",
               .PType = PacketType::Online,
               .Url = "clients",
               .JsonDic =
                   Packet::BodyOf({{"userIds", ids}, {"detail", detail}, {"sortBy", sortBy}, {"ascending", ascending}}),
               .Callback = [callback = std::move(callback)](const Reply& reply) {
                   callback(ReadReply(reply, JsonRecord::ParseList, "Unable To Load Multi Clients! "));
               }});
}

void PacketManager::ClientLaterUpdate()
{
    AddPacket({.Url = "later/" + Http::Escape(GameClient::MainId()), .Callback = ApplyHeldChanges});
}

void PacketManager::ClientChangeName(std::string_view name)
{
    Game::Client.name = GUIManager::Unmark(name);
    GUIFiller::UpdateClientName();
    ClientUpdate({"name"});
}

void PacketManager::ClientChangeAvatar(int avatarNo)
{
    Game::Client.avatar_no = avatarNo;
    GUIFiller::UpdateClientAvatar();
    ClientUpdate({"avatar_no"});
}

void PacketManager::SupportSendFeedBack(int rating, std::string_view text)
{
    // Trim runs last, so blanks made from '#' at the ends go as well: "#good;fast" becomes
    // "good,fast".
    std::string feedback = ReplaceAll(ReplaceAll(text, ";", ","), "#", " ");
    std::erase_if(feedback, [](char c) { return c == '\n' || c == '\r'; });
    AddPacket(
        {.Kind = "PUT",
         .Url = "feedback",
         .JsonDic = Packet::BodyOf({{"_id", GameClient::MainId()}, {"reason", rating}, {"feedback", Trim(feedback)}})});
}

void PacketManager::LaterSupport(std::string_view answer)
{
    if (answer.empty())
        return;
    Preferences::SetString("SupportAnswer", answer);
    Preferences::SetInt("SupportSent", 0);
}
