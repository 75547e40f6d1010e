/*
 * Fills a pop-up with the player's playable cards, remembers the one tapped and hands its id to
 * the guild section as an aid request. Opening it resets the choice and disables the OK button. A
 * tap on a card comes back through SelectCard, which finds the open pop-up through GUIManager and
 * enables the button, so a request goes out with a chosen id.
 */
#include "screens/social/guilds/WidgetRequestCard.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardMain.h"
#include "screens/social/guilds/WidgetGuilds.h"

REGISTER_COMPONENT(WidgetRequestCard);

void WidgetRequestCard::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    Indicator->SetActive(false);
    RequestCardUID = CardMain::kNoCard;
    btnOk->SetInteractable(false);

    if (Cards.empty())
        CreateCards();
    // The index into Cards is the card id and also selects the player's own record in units_data.
    for (int uid = 0; uid < std::ssize(Cards); ++uid) {
        if (CardMain* card = Cards[uid]) {
            card->Initialize(uid, Game::Client.units_data[uid], CardMain::Type::Request);
            SetActive(card, card->IsUsable());
        }
    }
    scrollView->SetValue(0);
}

void WidgetRequestCard::SelectCard(int uid, Vec3 position)
{
    WidgetRequestCard& popup = *GUIManager::Popup<WidgetRequestCard>();
    popup.RequestCardUID = uid;
    popup.Indicator->SetLocalPosition(position);
    popup.Indicator->SetActive(true);
    popup.btnOk->SetInteractable(true);
}

void WidgetRequestCard::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("Indicator", Indicator);
    layout.Link("Cards", _grid);
    layout.Link("scrollView", scrollView);
    layout.Link("btnOk", btnOk);
    layout.OnClick("btnOk", &WidgetRequestCard::btnOk_Clicked);
}

void WidgetRequestCard::btnOk_Clicked()
{
    // A tap while the pop-up is already leaving is dropped, so it can neither repeat the request
    // nor go back twice.
    if (IsLeaving())
        return;
    // Like a chat line, a request that cannot leave stays where the player made it.
    if (GUIManager::Section<WidgetGuilds>()->SendAidRequest(AidKind::Card, RequestCardUID))
        GUIManager::GoBacK();
}

void WidgetRequestCard::CreateCards()
{
    for (const UnitData& unit : CommonDB::AllUnits) {
        CardMain* card = unit.CanBePlayedInAction ? &CardMain::Create(*_grid, Vec3(0)) : nullptr;
        if (card)
            Listen(card->Selected, [](CardMain& chosen) { SelectCard(chosen.UID, chosen.Object().LocalPosition()); });
        // The null of an unplayable row is stored too: skipping it would shift every later card
        // away from its id.
        Cards.emplace_back(card);
    }
}
