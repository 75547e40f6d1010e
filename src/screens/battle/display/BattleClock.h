#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Label;

/// The time left, and the large numbers that count down its last seconds.
class BattleClock final : public Component {
public:
    void HideFinalSeconds();

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void CountFinalSecond();

    Ref<Label> lblTimer;
    /// From the number 10 down to 0.
    std::vector<Ref<Label>> _lblFinalSecs;
    Color _urgentColor;
    int _secondsShown = -1;
};
