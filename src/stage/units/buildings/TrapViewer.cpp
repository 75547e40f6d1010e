#include "stage/units/buildings/TrapViewer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TrapViewer);

void TrapViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    _currentTrap = &Wear<UnitSkin>(SkinDescription());
    if (Unit().InsideHangar)
        Arm();
    else
        _currentTrap->SetWorking(false);
}

void TrapViewer::Arm()
{
    _currentTrap->SetWorking(true);
    _currentTrap->AudActive->Play();
}

void TrapViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    Arm();
}

void TrapViewer::OnKill()
{
    GameUnitViewer::OnKill();
    SetActive(_currentTrap, false);
}
