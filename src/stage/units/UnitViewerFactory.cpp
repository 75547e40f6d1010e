/*
 * Picks a scene template by the kind of unit, builds it under the parent and hands the unit to the
 * viewer found on it. Hangar cards take the same path once a unit has been made for them.
 */
#include "stage/units/UnitViewerFactory.h"

#include "battle/Mission.h"
#include "battle/rules/units/UnitFactory.h"
#include "engine/scene/Scene.h"

namespace {

std::string_view TemplateOf(const GameUnitController& unit)
{
    switch (unit.Type()) {
    case UnitType::Soldier:
        return "units/soldier";
    case UnitType::Vehicle:
        return "units/vehicle";
    case UnitType::Helicopter:
        return "units/helicopter";
    case UnitType::Trap:
        return "units/trap";
    case UnitType::Bomb:
        return "units/bomb";
    default:
        return "units/tower";
    }
}

} // namespace

GameUnitViewer& CreateUnitViewer(std::shared_ptr<GameUnitController> unit, SceneObject* parent)
{
    // The castle flag is tested first, since TemplateOf has no case for castles and would give
    // them a tower. The choice must also come before the unit is moved away below.
    const std::string_view file = unit->IsCastle ? "units/castle" : TemplateOf(*unit);
    GameUnitViewer& viewer = *Scene::Instantiate(file, parent).Get<GameUnitViewer>();
    viewer.Initialize(std::move(unit));
    return viewer;
}

GameUnitViewer* CreateHangarViewer(int cardUid, SceneObject* parent)
{
    // A card looks the same at every level.
    auto unit = CreateHangarUnit(cardUid, 1, Mission::Field());
    return unit ? &CreateUnitViewer(std::move(unit), parent) : nullptr;
}
