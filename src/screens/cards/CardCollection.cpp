/*
 * Creates its card objects once, in Awake, and gives them new units whenever the list is dealt.
 * SetFilter starts InitCards, which closes the drawer, deals if the list needs it and then
 * scrolls. _initComplete tells a first, slow deal from a later one that happens at once, and
 * Rewind clears it. Update slides the cards to the right of the selected one aside, reading the
 * selection from CardInfo.
 */
#include "screens/cards/CardCollection.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/cards/CardMain.h"
#include "gui/motion/Placing.h"
#include "screens/cards/CardInfo.h"
#include "screens/cards/CardLists.h"

REGISTER_COMPONENT(CardCollection);

namespace {

constexpr float kFirstDealDelay = 0.2f, kDealInterval = 0.05f, kRewindDelay = 0.5f;
/// The rest lie out of sight, and come at once.
constexpr std::size_t kCardsDealtSingly = 9;
constexpr float kSnipMargin = 200, kRightmostTarget = 30;
constexpr float kMakeRoomRate = 14;

} // namespace

void CardCollection::Rewind()
{
    scrollView->SetValue(0);
    // This also forces a deal when the next filter would list the same cards in the same order.
    _initComplete = false;
}

void CardCollection::SetFilter(UnitType unitType)
{
    _myUnitTypeOld = std::exchange(_myUnitType, unitType);
    // A deal still running must stop first, or two of them would fill the same cards.
    StopAllCoroutines();
    StartCoroutine(InitCards());
}

void CardCollection::HideCards()
{
    // Stopped before the cards are hidden, since a running deal would go on to show more of them.
    StopAllCoroutines();
    myCardInfo->Hide();
    for (CardMain* card : StoreCards)
        card->Hide();
}

void CardCollection::RefreshCards()
{
    for (CardMain* card : StoreCards) {
        // Cards that are turned off are skipped, as showing them again would bring them back into
        // the list.
        if (card->Object().ActiveSelf())
            ShowCard(*card, card->UID);
    }
}

void CardCollection::ShowCardInfo(int uid)
{
    for (CardMain* card : StoreCards) {
        if (!card->Object().ActiveSelf() || card->UID != uid)
            continue;
        myCardInfo->Show(*card);
        // A card at x 500 scrolls the content to -500. One at x -100 would ask for 100 and is held
        // at 30, so the list does not run too far to the right.
        scrollView->SpringTo(std::min(-card->initPos.x, kRightmostTarget));
        return;
    }
}

void CardCollection::SnipTo(float xPos)
{
    // With the leftmost mark at -800 and a card at 300, the target is -400 - 300 - 200 = -900.
    scrollView->SpringTo(std::min(transMostLeftPos->LocalPosition().x / 2 - xPos - kSnipMargin, kRightmostTarget));
}

void CardCollection::Bind(Binder& layout)
{
    layout.Sibling(scrollView);
    layout.Link("CardInfo", myCardInfo);
    layout.Link("transMostLeftPos", transMostLeftPos);
    layout.Field("initPos", initPos);
    layout.Field("itemDistant", itemDistant);
    layout.Field("drawerWidth", _drawerWidth);
}

void CardCollection::Awake()
{
    const int count = static_cast<int>(PlayableCards().size());
    for (int i = 0; i < count; ++i) {
        CardMain& card =
            CardMain::Create(scrollView->Content(), initPos + kRight * static_cast<float>(itemDistant * i));
        // The number is read at the click and not captured here, because a later deal can give
        // this card another unit.
        Listen(card.InfoRequested, [this](CardMain& clicked) { ShowCardInfo(clicked.UID); });
        StoreCards.push_back(&card);
    }
}

void CardCollection::Update()
{
    const CardMain* selected = myCardInfo->MyCard;
    for (CardMain* card : StoreCards) {
        const bool makesRoom = selected && card->initPos.x > selected->initPos.x;
        // Measured from the card's resting place, not its present one, so the shift does not add
        // up over the frames. With no selection the cards slide back.
        const float place = card->initPos.x + (makesRoom ? _drawerWidth : 0);
        SetLocalX(card->Object(), Lerp(card->Object().LocalPosition().x, place, kMakeRoomRate * Time::Delta()));
    }
}

Routine CardCollection::InitCards()
{
    myCardInfo->Hide();
    const bool listsAll = _myUnitType == UnitType::All;
    // Going from one unit type to another keeps the order, so only the scrolling changes. Going to
    // or from All changes the order and needs a new deal.
    if (!_initComplete || listsAll != (_myUnitTypeOld == UnitType::All)) {
        Routine dealing = Deal();
        co_await dealing;
    }
    if (listsAll)
        co_await Seconds{kRewindDelay};
    // A card that was picked meanwhile stays in view.
    if (!myCardInfo->MyCard)
        ScrollToFilter();
    // Set only at the end: a filter chosen during the first deal stops it, finds this still false
    // and deals from the start again.
    _initComplete = true;
}

Routine CardCollection::Deal()
{
    for (CardMain* card : StoreCards)
        SetActive(card, false);
    if (!_initComplete)
        co_await Seconds{kFirstDealDelay};

    const CardList units = _myUnitType == UnitType::All ? OwnedCardsFirst() : PlayableCards();
    // Bounded by both sizes, so a list longer than the row of cards is cut off and spare cards
    // stay hidden.
    for (std::size_t i = 0; i < std::min(units.size(), StoreCards.size()); ++i) {
        ShowCard(*StoreCards[i], units[i]->UID);
        // The nine single cards take 0.45 seconds after the first delay. Once _initComplete is set
        // there is no wait at all.
        if (!_initComplete && i < kCardsDealtSingly)
            co_await Seconds{kDealInterval};
    }
}

void CardCollection::ScrollToFilter()
{
    const auto first = std::ranges::find_if(StoreCards, [this](const CardMain* card) {
        // A hidden card may still carry a unit from an earlier deal, so it must not be the target.
        return card->Object().ActiveSelf() &&
               (_myUnitType == UnitType::All || card->MyDbUnit().UnitType == _myUnitType);
    });
    if (first != StoreCards.end())
        SnipTo((*first)->initPos.x);
}

void CardCollection::ShowCard(CardMain& card, int uid)
{
    card.Object().SetName(Format("Card {0}", uid));
    card.Initialize(uid, Game::Client.units_data[uid], CardMain::Type::CardStore);
}
