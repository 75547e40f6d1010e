#pragma once

#include <optional>

#include "battle/rules/Enumerations.h"
#include "battle/rules/math/Digest.h"
#include "battle/rules/math/IntVec3.h"
#include "battle/rules/units/GameUnitController.h"

/// A rocket or shell in flight. It explodes once: on the ground, or on the first unit of one side that it reaches.
class Missile {
public:
    enum class Kind { Rocket, TankShot, ArtilleryShot };

    /// Where a projectile came down, and on whom.
    struct Impact {
        IntVec3 Point;
        GameUnitController* Unit = nullptr; ///< none for the ground
    };

    /// A projectile that has met nothing is taken away once it has flown past its mark, and never before this many
    /// steps: one that misses may still meet a unit further on.
    static constexpr int kLeastLifeTime = 120;

    void Launch(Kind kind, int attack, Team victims, IntVec3 start, IntVec3 target, int radius);
    /// Moves one step, and says what the projectile met there.
    std::optional<Impact> Step(const UnitList& victims);
    void Explode(const Impact& impact, const UnitList& victims);

    bool IsSpent() const { return IsExploded || Age >= LifeTime; }
    void AddTo(Digest& digest) const;

    int Id = 0; ///< never used twice on this device
    Kind MyKind = Kind::Rocket;
    Team Victims = Team::Opponent;
    int Attack = 0; ///< hundredths of a health point
    IntVec3 Position, Position1000;
    IntVec3 Speed1000; ///< thousandths of a unit per second
    IntVec3 Gravity;
    int Radius = -1;               ///< 1 or more for area damage
    int Age = 0;                   ///< steps flown
    int LifeTime = kLeastLifeTime; ///< follows from the launch, so it needs no place in the digest
    bool IsExploded = false;

private:
    std::optional<IntVec3> EntryPoint(const GameUnitController& unit) const;
};
