#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Label;

/// While debugging: the step, which side hosts, who the opponent is, how far this device leads, and what an AI
/// opponent is up to.
class BattleDebugPanel final : public Component {
public:
    void Reset();

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ShowLead(int lead);

    Ref<Label> lblPing, lblHost, lblOppId, lblFrames, lblDebugInitAI, lblDebugAI;
    Color _aheadColor, _behindColor;
};
