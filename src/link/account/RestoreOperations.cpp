/*
 * Replaces the profile on this device with one fetched from the server, either by restore code or
 * by the older number and password. Both ways first put the fetched profile into Game::Client and
 * then call Adopt, which stores it with its id and announces it. A wrong code or unknown account
 * ends in Refuse, which only shows a message.
 */
#include <stdexcept>

#include "core/Game.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/account/ProfileChanges.h"

namespace {

/// Game::Client already holds the restored profile.
void Adopt(std::string_view clientId)
{
    // Storing the id flushes the store, so the profile goes first and the two reach the disk together.
    Game::Client.SaveToPrefs();
    GameClient::SetMainId(clientId);
    PacketManager::AccountRestored.emit();
    GUIManager::GoBacK();
    GUIManager::ShowToast(GameDic::tr(Dic::restart_to_take_effect));
}

void Refuse(Dic reason)
{
    GUIManager::ShowToast(GameDic::tr(reason));
}

void AdoptOldAccount(const Reply& reply)
{
    if (reply == "none")
        return Refuse(Dic::inv_incorrect_id);

    const Document account = Document::FromJson(reply.value_or(""));
    const std::string clientId = account.Text("_id");
    if (clientId.empty())
        throw std::runtime_error("The restored account has no id");
    // Starts from a fresh profile, so keys missing from the account get defaults and not the
    // current player's values. The id is checked before this, so an account without one leaves
    // Game::Client as it was.
    Game::Client = ProfileChanges::WithDocument(GameClient(), account);
    Adopt(clientId);
}

} // namespace

void PacketManager::ClientRestore(std::string_view restoreCode)
{
    bool valid = false;
    const std::string clientId = GameClient::ResToId(restoreCode, valid);
    if (!valid)
        return Refuse(Dic::inv_incorrect_id);
    if (clientId == GameClient::MainId())
        return Refuse(Dic::inv_my_code);

    // ClientLoad writes into Game::Client before it calls back, which is what Adopt relies on.
    ClientLoad(clientId, Game::Client, [clientId](const Reply& reply) {
        if (reply)
            Adopt(clientId);
        else
            Refuse(Dic::inv_incorrect_id);
    });
}

void PacketManager::ClientRestore_Old(int clientNo, int password)
{
    AddPacket({.Kind = "PUT",
               .PType = PacketType::Online,
               .Url = Format("client_restore/{0}/{1}-{2}", clientNo, ClientNoToInvID(clientNo), password),
               .JsonDic = [] { return "{}"; },
               .Callback = AdoptOldAccount});
}
