/*
 * Deals the player's deck and redraws the card objects from it. Deal fills `myDeck` and, on the
 * first call, builds the cards; Reveal then shows them, so Deal has to come first. When a card is
 * played, the deck moves on, and the emptied slot and the head of the queue are read from it
 * again. Between these calls a per-frame pass moves and fades the cards by what the player presses
 * or drags.
 */
#include "screens/battle/display/BattleHand.h"

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "gui/cards/CardMain.h"
#include "screens/battle/touch/BattleTouch.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(BattleHand);

namespace {

constexpr float kFirstCardDelay = 0.2f, kCardInterval = 0.05f;
constexpr float kPressedLift = 14, kLiftRate = 22;
/// What stays in the slot of a card that is being dragged.
constexpr float kGhostAlpha = 0.25f;

} // namespace

void BattleHand::Bind(Binder& layout)
{
    layout.Link("touch", _touch);
    layout.Field("bottomPos", bottomPos);
    layout.Field("bottomScale", bottomScale);
    layout.Field("bottomItemDist", bottomItemDist);
    layout.Field("nextPos", nextPos);
    layout.Field("nextScale", nextScale);
}

void BattleHand::CreateCards()
{
    for (int slot = 0; slot < ActionDeck::kHandSize; ++slot) {
        // Slots run to the right: with a distance of 140, slot 2 stands 280 from `bottomPos`.
        CardMain& card = CardMain::Create(Object(), Vec3(bottomPos + Vec2(bottomItemDist * slot, 0), 0), bottomScale);
        card.Object().SetName(Format("HandCard{0}", slot));
        Listen(card.HandTouched, [this] { _touch->TouchHand(); });
        Listen(card.DragStarted, [this](CardMain& pulled) { _touch->PickUp(pulled.CardSlot, pulled.MyDbUnit()); });
        _bottomCards.emplace_back(&card);
    }
    _nextCard = &CardMain::Create(Object(), Vec3(nextPos, 0), nextScale);
    _nextCard->Object().SetName("NextCard");
}

void BattleHand::Deal()
{
    Mission::DealDeck(myDeck, Game::PlayerAllDeckUnits, Mission::PlayerDeckCards);
    if (_bottomCards.empty())
        CreateCards();
}

void BattleHand::Reveal()
{
    // A deal still running would go on filling slots alongside the new one.
    StopAllCoroutines();
    if (!_bottomCards.empty())
        StartCoroutine(InitBottomCards());
}

void BattleHand::ShowNextCard(int slot)
{
    // The deck moves first, since both calls below read it.
    myDeck.NextCard(slot);
    ShowHandCard(slot);
    ShowQueueHead();
}

void BattleHand::LateUpdate()
{
    for (CardMain* card : _bottomCards) {
        const bool isHeld = MissionManager::MovingCard && MissionManager::MovingCard->CardSlot == card->CardSlot;
        // A card that the player can't pay for stays down when pressed.
        const bool isRaised = card->IsPressed && Mission::MissionScore >= card->MyDbUnit().CardCost;
        // Measured from `initPos` and not from where the card is now, so the lift can't add up
        // from frame to frame.
        const Vec3 place = card->initPos + kUp * (isRaised ? kPressedLift : 0);
        SceneObject& object = card->Object();
        object.SetLocalPosition(Lerp(object.LocalPosition(), place, kLiftRate * Time::RealDelta()));
        object.Get<Widget>()->SetAlpha(isHeld ? kGhostAlpha : 1);
    }
}

Routine BattleHand::InitBottomCards()
{
    for (CardMain* card : _bottomCards)
        SetActive(card, false);
    SetActive(_nextCard, false);

    // With four slots, the cards come at about 0.2, 0.25, 0.3 and 0.35 seconds, and the next card
    // at 0.4.
    co_await Seconds{kFirstCardDelay};
    for (int slot = 0; slot < ActionDeck::kHandSize; ++slot) {
        ShowHandCard(slot);
        co_await Seconds{kCardInterval};
    }
    ShowQueueHead();
}

void BattleHand::ShowHandCard(int slot)
{
    const int uid = myDeck.HandCard(slot);
    _bottomCards[slot]->Initialize(uid, Mission::PlayerUnits[uid], CardMain::Type::MissionAction, slot);
}

void BattleHand::ShowQueueHead()
{
    const int uid = myDeck.nextCards.front();
    _nextCard->Initialize(uid, Mission::PlayerUnits[uid], CardMain::Type::MissionActionNext);
}
