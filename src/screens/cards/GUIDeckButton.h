#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class Button;

/// Switches to one of the player's stored decks.
class GUIDeckButton final : public Component {
public:
    bool Active() const { return _active; }
    void SetActive(bool active);

    int deckNo = 0;
    /// The profile now holds this button's deck.
    Signal<> Chosen;

private:
    void Bind(Binder& layout) override;

    void Clicked();
    /// The card ids of this button's deck, slot by slot. Nothing when its tag is missing or damaged.
    std::optional<std::vector<int>> StoredDeck() const;

    float smallScale = 0.5f;
    Ref<Button> _btnMain;
    bool _active = false;
};
