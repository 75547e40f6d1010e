/*
 * Fills one row of the card-request list from a parsed request, and offers "receive" on the
 * player's own request but "send" on anyone else's.
 */
#include "screens/social/guilds/GUIAidItem.h"

#include "core/database/CommonDB.h"
#include "core/profile/GameClient.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardFace.h"
#include "screens/social/guilds/GuildLines.h"

REGISTER_COMPONENT(GUIAidItem);

void GUIAidItem::Show(const AidLine& request)
{
    // The id is used as an index without a check here. AidLine::Parse keeps it in range: it
    // refuses negative cards and an empty database, and lowers an id past the end.
    const UnitData& unit = CommonDB::AllUnits[request.cardId];
    _card->ShowUnit(unit, 1);
    _card->HideRank();
    lblCardName->SetText(unit.Name);
    lblSenderName->SetText(GUIManager::LangFix(request.senderName));
    lblRecievedCards->SetText(request.received);

    const bool isMine = request.senderId == GameClient::MainId();
    btnSend->SetActive(!isMine);
    btnRecieve->SetActive(isMine);
}

void GUIAidItem::Bind(Binder& layout)
{
    layout.Link("Card", _card);
    layout.Link("lblCardName", lblCardName);
    layout.Link("lblSenderName", lblSenderName);
    layout.Link("lblRecievedCards", lblRecievedCards);
    layout.Link("btnSend", btnSend);
    layout.Link("btnRecieve", btnRecieve);
}
