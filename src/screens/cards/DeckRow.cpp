/*
 * Draws the battle deck from the profile and turns taps on its cards into signals. Awake creates
 * one card view per slot, and Deal later fills them one after another through ShowSlot, which
 * reads the profile afresh each time. Put reorders the card ids, sends them off and redraws just
 * the slots that changed. The awaiting flag is shared by both paths, so a card drawn late still
 * gets the right kind.
 */
#include "screens/cards/DeckRow.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"
#include "gui/cards/CardMain.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(DeckRow);

namespace {

constexpr float kDealInterval = 0.05f;

CardMain::Type KindOfCard(bool isAwaitingClick)
{
    return isAwaitingClick ? CardMain::Type::AwaitingForClick : CardMain::Type::CardDeck;
}

} // namespace

void DeckRow::InitDeckCards(float delay)
{
    // A deal that is still running would go on filling slots beside the new one, so it is stopped
    // first.
    StopAllCoroutines();
    StartCoroutine(Deal(delay));
}

void DeckRow::Redraw()
{
    for (CardMain* card : DeckCards) {
        if (card->Object().ActiveSelf())
            card->UpdateGUIInfo();
    }
}

void DeckRow::SetAwaitingClick(bool awaiting)
{
    _isAwaitingClick = awaiting;
    for (CardMain* card : DeckCards) {
        card->SetMyType(KindOfCard(awaiting));
        // Straightens a card that was caught in mid-shake, which would otherwise stay tilted.
        card->Object().SetLocalRotation(kNoRotation);
    }
}

void DeckRow::Put(int uid, int slot)
{
    // From the profile, since the views may still be being dealt.
    std::vector<int> cardIds;
    for (const ClientDeckCard& card : Game::Client.deck_data)
        cardIds.push_back(card.CardID);

    const auto held = std::ranges::find(cardIds, uid);
    // A card that is not in the deck gets the target slot as its former one, so the next line
    // changes nothing and the old card drops out. One already there swaps: with 5, 7, 9 in the
    // first slots, putting 9 into slot 0 gives 9, 7, 5.
    const int formerSlot = held == cardIds.end() ? slot : static_cast<int>(held - cardIds.begin());
    cardIds[formerSlot] = cardIds[slot];
    cardIds[slot] = uid;
    PacketManager::UpdateDeck(cardIds);

    // ShowSlot reads the profile and not cardIds, so the redraw has to follow the update.
    ShowSlot(slot);
    if (formerSlot != slot)
        ShowSlot(formerSlot);
}

void DeckRow::Bind(Binder& layout)
{
    layout.Sibling(_row);
    layout.Link("well", _well);
    layout.Field("initPosDeck", initPosDeck);
    layout.Field("itemDistantDeck", itemDistantDeck);
    layout.Field("deckCardScale", deckCardScale);
}

void DeckRow::Awake()
{
    for (int slot = 0; slot < CommonDB::kDeckSize; ++slot) {
        const Vec3 position = initPosDeck + kRight * static_cast<float>(itemDistantDeck * slot);
        CardMain& card = CardMain::Create(Object(), position, deckCardScale);
        card.Object().SetName(Format("Deck Slot {0}", slot));
        Listen(card.InfoRequested, [this](CardMain& clicked) { CardClicked.emit(clicked.UID); });
        Listen(card.SwapRequested, [this, slot](CardMain&) { SlotChosen.emit(slot); });
        DeckCards.push_back(&card);
    }
}

void DeckRow::Update()
{
    // A well 800 wide and a row 1000 wide give a scale of 0.8; a wider well leaves the row at 1.
    Object().SetLocalScale(std::min(1.0f, _well->Size().x / _row->Size().x));
}

Routine DeckRow::Deal(float delay)
{
    for (CardMain* card : DeckCards)
        SetActive(card, false);
    co_await Seconds{delay};
    for (int slot = 0; slot < CommonDB::kDeckSize; ++slot) {
        ShowSlot(slot);
        co_await Seconds{kDealInterval};
    }
}

void DeckRow::ShowSlot(int slot)
{
    const int uid = Game::Client.deck_data[slot].CardID;
    if (CommonDB::AllUnits.HasRow(uid))
        DeckCards[slot]->Initialize(uid, Game::Client.units_data[uid], KindOfCard(_isAwaitingClick));
    else
        DeckCards[slot]->Initialize(CardMain::kNoCard, {}, KindOfCard(_isAwaitingClick));
}
