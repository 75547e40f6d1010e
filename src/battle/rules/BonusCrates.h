#pragma once

#include <cstdint>
#include <vector>

#include "battle/rules/BonusCrate.h"
#include "battle/rules/Enumerations.h"
#include "engine/base/Random.h"

class Battle;

/// The crates of a battle: where they drop, how they fall, and who gathers them.
class BonusCrates {
public:
    explicit BonusCrates(Battle& battle) : _battle(battle) {}

    /// Clears the field. The turn of the sides carries over from the last battle.
    void Reset(std::uint64_t seed);
    /// Makes the next crate fall on the left, as the first one does.
    void ForgetLastSide() { _bonusSide = 1; }

    void DropEverywhere();
    /// Drops the next crate, on the other side than the last one.
    void InstantiatedBonusObject(IntVec3 height);

    void Sink();
    void TestGathering();

    const std::vector<BonusCrate>& All() const { return _crates; }
    const BonusCrate* Find(int id) const;

private:
    void Drop(IntVec3 position);
    bool IsInReachOf(const BonusCrate& crate, Team team) const;
    /// True when the crate is gone, gathered or expired.
    bool Settle(const BonusCrate& crate);

    Battle& _battle;
    std::vector<BonusCrate> _crates;
    RandomSource _random;
    int _bonusSide = 1; ///< the last crate's slot, counted from 1; negative on the left
    int _lastId = 0;
};
