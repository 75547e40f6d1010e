#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GUIStartDailyChallengeCard;
class Label;

/// Draws the three cards that the opponent of a daily challenge fights with, shows them and counts down to the battle.
class GUIStartDailyChallenge final : public Component {
public:
    void StartShowing(int step);
    /// Loads the battle at once.
    void StartChallenge() const;

private:
    void Bind(Binder& layout) override;

    Routine co_Start();

    std::vector<Ref<GUIStartDailyChallengeCard>> cards;
    Ref<Label> lblGetReady;
    int dcStep = 0;
};
