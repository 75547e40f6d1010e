/*
 * Builds the controller that matches a card's type and sets it up before handing it out. The
 * preview path fills in a setup without a battle and then goes through the same creation.
 */
#include "battle/rules/units/UnitFactory.h"

#include "battle/rules/units/BombController.h"
#include "battle/rules/units/HelicopterController.h"
#include "battle/rules/units/SoldierController.h"
#include "battle/rules/units/TowerController.h"
#include "battle/rules/units/TrapController.h"
#include "battle/rules/units/VehicleController.h"
#include "core/database/CommonDB.h"

namespace {

std::shared_ptr<GameUnitController> ControllerFor(UnitType type)
{
    switch (type) {
    case UnitType::Soldier:
        return std::make_shared<SoldierController>();
    case UnitType::Vehicle:
        return std::make_shared<VehicleController>();
    case UnitType::Helicopter:
        return std::make_shared<HelicopterController>();
    case UnitType::Trap:
        return std::make_shared<TrapController>();
    case UnitType::Bomb:
        return std::make_shared<BombController>();
    case UnitType::Tower:
        return std::make_shared<TowerController>();
    default:
        return nullptr;
    }
}

} // namespace

// CardUid is looked up unchecked, so it must name a card in AllUnits. Initialize is virtual and
// runs after construction, so the derived class's own setup takes part.
std::shared_ptr<GameUnitController> CreateUnit(const UnitSetup& setup)
{
    auto unit = ControllerFor(CommonDB::AllUnits[setup.CardUid].UnitType);
    if (unit)
        unit->Initialize(setup);
    return unit;
}

std::shared_ptr<GameUnitController> CreateHangarUnit(int cardUid, int level, const Battlefield& field)
{
    // MyBattle stays null, which marks the hangar; the model therefore comes from the field passed
    // in.
    UnitSetup setup;
    setup.CardUid = cardUid;
    setup.Level = level;
    setup.WayLine = 0;
    setup.Model = field.ModelOf(CommonDB::AllUnits[cardUid]);
    return CreateUnit(setup);
}
