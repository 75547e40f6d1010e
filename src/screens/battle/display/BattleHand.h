#pragma once

#include <vector>

#include "battle/rules/ActionDeck.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BattleTouch;
class CardMain;

/// The four cards that the player can play, and the one that comes next.
class BattleHand final : public Component {
public:
    /// Shuffles the battle's deck.
    void Deal();
    /// Lays out the cards as the deck has them, one after the other.
    void Reveal();
    /// The card of that slot has been played.
    void ShowNextCard(int slot);

    const ActionDeck& Deck() const { return myDeck; }

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    void CreateCards();
    Routine InitBottomCards();
    void ShowHandCard(int slot);
    void ShowQueueHead();

    Ref<BattleTouch> _touch;
    Vec2 bottomPos{0}, nextPos{0};
    float bottomScale = 0.6f, nextScale = 0.5f;
    int bottomItemDist = 140;

    ActionDeck myDeck;
    /// Empty until the first deal.
    std::vector<Ref<CardMain>> _bottomCards;
    Ref<CardMain> _nextCard;
};
