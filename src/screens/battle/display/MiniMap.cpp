/*
 * Turns unit and camera positions into bar values while a battle is in action. Both sides and the
 * view are mirrored for a player who isn't the host, so that the player's own side is measured
 * from the same end on either device.
 */
#include "screens/battle/display/MiniMap.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/ProgressBar.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

REGISTER_COMPONENT(MiniMap);

namespace {

/// The share of the field behind a side's foremost unit. `direction` is 1 for the side that marches toward +x.
float Advance(const UnitList& units, int direction)
{
    const int start = Mission::Field().Left.SpawnPos.x;
    // No unit, or traps alone, leaves the front at the start, which gives 0. With a start of -500,
    // a foremost unit at 0 gives -500 / -1000, or 0.5.
    int front = start;
    for (const GameUnitController* unit : units) {
        if (unit->Type() != UnitType::Trap)
            front = std::max(front, direction * unit->Position().x);
    }
    return static_cast<float>(start - front) / static_cast<float>(2 * start);
}

} // namespace

void MiniMap::Bind(Binder& layout)
{
    layout.Link("prgPlayerMiniMap", prgPlayerMiniMap);
    layout.Link("prgOpponentMiniMap", prgOpponentMiniMap);
    layout.Link("View", _view);
}

void MiniMap::Update()
{
    if (Game::GameState != GameSTATE::MissionAction)
        return;
    const int direction = Mission::IamHost ? 1 : -1;
    prgPlayerMiniMap->SetValue(Advance(Mission::PlayerMovingUnits, direction));
    prgOpponentMiniMap->SetValue(Advance(Mission::OpponentMovingUnits, -direction));

    const MissionCamera& camera = *MissionManager::MissionCam;
    const float pan = camera.Object().Position().x * static_cast<float>(direction);
    // With bounds of 300, a pan of 150 gives 450 / 600, or 0.75.
    _view->SetValue(InverseLerp(-camera.CameraBounds.x, camera.CameraBounds.x, pan));
}
