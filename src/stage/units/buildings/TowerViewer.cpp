/*
 * Turns a tower's events into the motion of its model. The skin is put on idle in battle and
 * starts to work on activation, while in the hangar it works at once; aiming turns the weapon, and
 * death ruins the model and then blows it up.
 */
#include "stage/units/buildings/TowerViewer.h"

#include "battle/WorldPoint.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(TowerViewer);

void TowerViewer::Bind(Binder& layout)
{
    GameUnitViewer::Bind(layout);
    layout.Field("weapons", weapons);
}

void TowerViewer::Initialize(std::shared_ptr<GameUnitController> unit)
{
    GameUnitViewer::Initialize(std::move(unit));
    CurrentTower = &Wear<SingleTower>(SkinDescription());
    // A weapon number outside the list keeps the default effect: with three entries, both -1 and 3
    // leave TankShotMuzzle.
    if (Card().Weapon >= 0 && Card().Weapon < std::ssize(weapons))
        mainWeaponEffect = weapons[Card().Weapon];

    if (Unit().InsideHangar) {
        // Multiplies the present scale, so the template's own size survives the mirroring.
        Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 1));
        CurrentTower->StartWorking();
    } else {
        CurrentTower->SetWorking(false);
    }
}

void TowerViewer::OnActivate()
{
    GameUnitViewer::OnActivate();
    CurrentTower->StartWorking();
}

void TowerViewer::OnAim(const GameUnitController& target)
{
    CurrentTower->Weapon.CorrectWeaponRot(ToWorld(target.MidPosition()));
}

void TowerViewer::OnShoot(const GameUnitController& target)
{
    // Rockets leave from one muzzle at a time in turn, other weapons through FireBullets, which is
    // given all the muzzles.
    if (Card().WeaponType == WeaponType::Rocket)
        FireFromNext(CurrentTower->Muzzles, mainWeaponEffect, target);
    else
        FireBullets(CurrentTower->Muzzles, mainWeaponEffect, target);
}

void TowerViewer::OnKill()
{
    GameUnitViewer::OnKill();
    CurrentTower->Ruin();
    BlowUp();
}
