/*
 * Shows a trap's skin at rest in battle until activation sets it working, or working at once in
 * the hangar. When the trap is spent, its skin is hidden and leaves no wreck.
 */
#include "stage/units/buildings/TrapViewer.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TrapViewer);

void TrapViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    _currentTrap = &Wear<SingleTrap>(SkinDescription());
    if (Unit().InsideHangar)
        _currentTrap->StartWorking();
    else
        _currentTrap->SetWorking(false);
}

void TrapViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    _currentTrap->StartWorking();
}

void TrapViewer::OnKill()
{
    GameUnitViewer::OnKill();
    SetActive(_currentTrap, false);
}
