#pragma once

#include <memory>

#include "battle/rules/field/Battlefield.h"
#include "battle/rules/units/GameUnitController.h"

/// A controller of the kind that the card's type names, set up; null for a type that has no unit.
std::shared_ptr<GameUnitController> CreateUnit(const UnitSetup& setup);

/// The same for a card's preview, outside any battle.
std::shared_ptr<GameUnitController> CreateHangarUnit(int cardUid, int level, const Battlefield& field);
