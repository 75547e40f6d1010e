#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
struct ChestEntry;

/// The panel beside a card that has just come out of a chest: its name, its rarity and how much of it there is.
class RewardCaption final : public Component {
public:
    void Show(const ChestEntry& reward);

private:
    void Bind(Binder& layout) override;

    Label* ShowOnlyRarity(std::size_t rarity);

    Ref<Label> lblInfoName, lblInfoParts, lblInfoUpgrade;
    /// By rarity; the first is for gold and money.
    std::vector<Ref<Label>> lblInfoRarity;
};
