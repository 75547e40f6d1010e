#pragma once

#include "battle/rules/BattleListener.h"
#include "engine/scene/Ref.h"

class CastleViewer;

/// Gives a viewer to everything that the rules bring onto the field, and passes on what the battle display must show.
class BattleCast final : public BattleListener {
public:
    /// Lights each castle while a unit of its side is still behind the line.
    void UpdateCastleLights() const;

private:
    void OnUnitCreated(const std::shared_ptr<GameUnitController>& unit) override;
    void OnOpponentDrop(int unitUid) override;
    void OnMissileLaunched(const Missile& missile) override;
    void OnMissileExploded(const Missile& missile, const Missile::Impact& impact) override;
    void OnCrateDropped(const BonusCrate& crate) override;
    void OnCrateGathered(const BonusCrate& crate) override;
    void OnMultiKill(int kills) override;
    bool CarryToPlayer(const Earning& earning) override;

    Ref<CastleViewer> _playerCastle, _oppCastle;
};
