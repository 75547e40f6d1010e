#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// Shows one prize of the wheel of fortune: its picture and its amount.
class WheelSectionContainer final : public Component {
public:
    /// The kind is money, gold or a chest's id, as in SpinWheelData.
    void SetData(int kind, int reward);

private:
    void Bind(Binder& layout) override;

    Ref<Label> lblValue;
    Ref<Sprite> sprMain;
};
