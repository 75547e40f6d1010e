#pragma once

#include "engine/scene/Component.h"

class Label;

/// Mirrors the top bar's two counters onto a second display.
class GUIShowcase final : public Component {
private:
    void Bind(Binder& layout) override;
    void Update() override;

    Ref<Label> lblOil, lblGold;
};
