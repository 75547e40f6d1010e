#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CardMain;
class Widget;

/// The eight cards of the battle deck. The row shrinks to fit the well that it lies in.
class DeckRow final : public Component {
public:
    /// Clears the row, and deals the profile's deck after the delay.
    void InitDeckCards(float delay);
    void Redraw();

    /// While it awaits a click, its cards shake and ask for a swap when tapped.
    bool IsAwaitingClick() const { return _isAwaitingClick; }
    void SetAwaitingClick(bool awaiting);
    /// Puts a card into a slot and saves the deck. One that is in the deck already changes places.
    void Put(int uid, int slot);

    Signal<int> CardClicked;
    /// The slot that was tapped while the row awaited a click.
    Signal<int> SlotChosen;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    Routine Deal(float delay);
    void ShowSlot(int slot);

    std::vector<Ref<CardMain>> DeckCards;
    Vec3 initPosDeck{0};
    int itemDistantDeck = 0;
    float deckCardScale = 1;
    Ref<Widget> _row, _well;
    bool _isAwaitingClick = false;
};
