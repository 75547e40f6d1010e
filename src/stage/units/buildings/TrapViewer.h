#pragma once

#include "stage/units/GameUnitViewer.h"

/// A trap has no parts beyond those of any skin.
using SingleTrap = UnitSkin;

/// Shows a trap, from its arming until it is spent.
class TrapViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

private:
    void OnActivate() override;
    void OnKill() override;

    Ref<SingleTrap> _currentTrap;
};
