/*
 * Answers events of the battle rules with something to see. New units, missiles and crates get
 * objects under the scene's Actors, while drops, multi-kills and earnings go out as signals of
 * MissionManager. The viewers of the two castles are kept as they are created, so that
 * UpdateCastleLights can switch their lights later.
 */
#include "stage/world/BattleCast.h"

#include "engine/scene/Scene.h"
#include "stage/MissionManager.h"
#include "stage/units/MissileViewer.h"
#include "stage/units/UnitViewerFactory.h"
#include "stage/units/buildings/CastleViewer.h"
#include "stage/world/BonusObject.h"
#include "stage/world/MissionAssets.h"
#include "stage/world/MissionCamera.h"

namespace {

/// A drop from the peer can arrive while the battle scene is already gone.
SceneObject* Actors()
{
    return MissionAssets::Me ? MissionAssets::Me->Actors.Get() : nullptr;
}

void Light(CastleViewer* castle, const UnitList& side)
{
    // The castle itself is left out, or its own InPeace could light it. A side without units goes
    // dark.
    const auto isLeaving = [](const GameUnitController* unit) { return unit->InPeace && !unit->IsCastle; };
    if (castle)
        castle->lightIntensity = std::ranges::any_of(side, isLeaving) ? 1 : 0;
}

} // namespace

void BattleCast::UpdateCastleLights() const
{
    Light(_playerCastle, Mission::PlayerMovingUnits);
    Light(_oppCastle, Mission::OpponentMovingUnits);
}

void BattleCast::OnUnitCreated(const std::shared_ptr<GameUnitController>& unit)
{
    // Without a scene there is nothing to hang a viewer on, so the unit goes unseen.
    if (!Actors())
        return;
    GameUnitViewer& viewer = CreateUnitViewer(unit, Actors());
    // Until this has run for a side, Light skips that side's castle.
    if (unit->IsCastle)
        (unit->MyTeam == Team::Player ? _playerCastle : _oppCastle) = viewer.Object().Get<CastleViewer>();
}

void BattleCast::OnOpponentDrop(int unitUid)
{
    MissionManager::OpponentDropped.emit(unitUid);
}

void BattleCast::OnMissileLaunched(const Missile& missile)
{
    MissileViewer::Launch(missile, Actors());
    if (missile.MyKind != Missile::Kind::Rocket)
        MissionManager::ShakeFrom(ToWorld(missile.Position));
}

void BattleCast::OnMissileExploded(const Missile& /*missile*/, const Missile::Impact& impact)
{
    MissileViewer::ShowExplosion(impact);
}

void BattleCast::OnCrateDropped(const BonusCrate& crate)
{
    Scene::Instantiate("stage/bonus-crate", Actors()).Get<BonusObject>()->Initialize(crate);
}

void BattleCast::OnCrateGathered(const BonusCrate& crate)
{
    // No reference is kept from OnCrateDropped, so the crate's object is found again by its id. If
    // it is already gone, nothing happens.
    for (BonusObject* shown : Actors()->GetAllInChildren<BonusObject>()) {
        if (shown->CrateId() == crate.Id)
            shown->ShowGathered();
    }
}

void BattleCast::OnMultiKill(int kills)
{
    MissionManager::MultiKilled.emit(kills);
}

bool BattleCast::CarryToPlayer(const Earning& earning)
{
    // With nobody to launch a score star, the rules pay at once.
    MissionManager::Earned.emit(earning);
    return !MissionManager::Earned.empty();
}
