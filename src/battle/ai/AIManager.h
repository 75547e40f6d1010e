#pragma once

#include <array>
#include <string_view>

#include "battle/Mission.h"
#include "battle/rules/ActionDeck.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class CardWeigher;
class StateMachine;

/// Plays the opponent's side when it is not a person. The graph in data/battle/ai-graph.yaml calls its four steps.
class AIManager final : public Component {
public:
    /// Comes after the battle's own reset.
    void ResetFromDB();

    float DropInterval() const;
    void SetDropInterval(float seconds);
    /// False while the AI still holds back its first card.
    bool AllowToDrop() const;
    void SetAllowToDrop(bool allow);
    std::string_view CurStateName() const;

    void AI_Start();
    void AI_WaitForMinScore();
    void AI_FindCard();
    void AI_DropCard();

    /// Read-outs while debugging: once for each battle, and once in each step.
    static inline Signal<const std::string&> TemperDescribed, StateDescribed;

    static inline float& MissionScore = Mission::Rules.OpponentScore;
    static inline int& DroppedCardsCount = Mission::Rules.OpponentDroppedCardsCount;

    bool lowQualityAI = false;
    int MinCardScore = 300; ///< the resource it wants before it looks for a card
    float Fuzziness = 0.1f; ///< half the width of the random spread on a positive weight
    float ScoreDiff = 1;
    /// Where the player's most advanced unit stood at the last search; a bomb for a falling castle aims there.
    Vec3 playerMostFrontUnitPos{};
    ActionDeck myDeck;

private:
    void Bind(Binder& layout) override;
    void FixedUpdate() override;

    void CreateDeck();
    void CreateRandomAI();
    void CalcSlotWeight(int slotNo, const CardWeigher& weigher);
    void ShowNextCard(int cardSlot) { myDeck.NextCard(cardSlot); }

    Ref<StateMachine> AIFSM;
    int _candidateSlotNo = -1;
    std::array<float, ActionDeck::kHandSize> _slotWeights{};
};
