#pragma once

#include "core/database/Enumerations.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A badge that tells how much more damage a unit does to one type of enemy.
class GUIBonusDamage final : public Component {
public:
    /// `bonus` multiplies the damage.
    void Show(UnitType against, int bonus);

private:
    void Bind(Binder& layout) override;

    Ref<Sprite> iconTarget;
    Ref<Label> lblBonus, lblTarget;
};
