#pragma once

#include <memory>

#include "stage/units/GameUnitViewer.h"

/// Builds the viewer of a unit, castle or bomb from its template in data/units/. The parent stands at the origin.
GameUnitViewer& CreateUnitViewer(std::shared_ptr<GameUnitController> unit, SceneObject* parent);

/// The same for a card that is shown outside any battle; null for a card that has no unit.
GameUnitViewer* CreateHangarViewer(int cardUid, SceneObject* parent);
