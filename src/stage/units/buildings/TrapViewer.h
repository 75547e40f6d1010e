#pragma once

#include "stage/units/GameUnitViewer.h"

/// Shows a trap, from its arming until it is spent.
class TrapViewer final : public GameUnitViewer {
public:
    void Initialize(std::shared_ptr<GameUnitController> unit) override;

private:
    void OnActivate() override;
    void OnKill() override;

    void Arm();

    Ref<UnitSkin> _currentTrap;
};
