/*
 * Sends one record for an analytics rule: the player's id and a value for each property that the
 * rule names, taken from the client's data or else from the analytics tags. The rule's name serves
 * both as the remote file name and as the Preferences key that marks the rule as sent.
 */
#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/ServiceRecords.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "link/PacketManager.h"

namespace {

Document::Value PropertyValue(const std::string& name)
{
    if (const Document::Value* value = Game::Client.MongoClient.Find(name))
        return *value;
    if (const Document::Value* value = ZolmarAnalytics::FindTag(name))
        return *value;
    return "unknown";
}

} // namespace

void PacketManager::DeepAnalyticsSend(const DeepAnalytic& rule)
{
    Document record;
    record.Set("id", GameClient::MainId());
    for (const std::string& name : rule.ClientProperties)
        record.Set(name, PropertyValue(name));

    // The record becomes text here, so a late send still carries the values of this moment.
    AddPacket({.Kind = "PUT",
               .Url = "analytics",
               .ExtraInfo = "filename=" + Http::Escape(rule.Name),
               .JsonDic = [text = record.ToJson()] { return text; },
               .Callback =
                   [name = rule.Name](const Reply& reply) {
                       if (reply == "ok")
                           Preferences::SetInt(name, 1);
                   }});
}
