/*
 * Flies a projectile in integer arithmetic and finds what it strikes. Launch turns start and
 * target into a velocity in thousandths of a unit per second; each Step then applies gravity,
 * moves on and looks for ground, ceiling or a victim. A returned Impact is passed by the battle to
 * Explode, which deals the damage.
 */
#include "battle/rules/Missile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/database/CommonDB.h"

namespace {

constexpr int kReach = 30;
constexpr int kCeiling = 5000;

int UnitsPerSecond(Missile::Kind kind)
{
    switch (kind) {
    case Missile::Kind::TankShot:
        return 1000;
    case Missile::Kind::ArtilleryShot:
        return 200;
    default:
        return 500;
    }
}

int RoundedRoot(int square)
{
    return RoundHalfEven(std::sqrt(static_cast<float>(square)));
}

/// The steps, rounded up, in which a projectile at this speed covers the distance; none for one at rest.
int StepsToFly(std::int64_t distance, int unitsPerSecond)
{
    if (distance <= 0 || unitsPerSecond <= 0)
        return 0;
    // Adding the divisor less one rounds up: 10 units at 3 per second and 40 steps a second give
    // 402 / 3 = 134 steps.
    const std::int64_t steps = (distance * CommonDB::FramePerSec + unitsPerSecond - 1) / unitsPerSecond;
    return static_cast<int>(std::min<std::int64_t>(steps, std::numeric_limits<int>::max()));
}

} // namespace

void Missile::Launch(Kind kind, int attack, Team victims, IntVec3 start, IntVec3 target, int radius)
{
    const IntVec3 path = target - start;
    const int distance = RoundedRoot(path.SqrMagnitude());
    MyKind = kind;
    Victims = victims;
    Attack = attack;
    Position = start;
    Position1000 = start * 1000;
    // Multiplying before dividing keeps the direction: a path of (300, 0, 400) is 500 long, and a
    // TankShot gets (600, 0, 800) before the scaling by 1000. Dividing first would leave zeros.
    Speed1000 = path * UnitsPerSecond(kind) / distance * 1000;
    Gravity = IntVec3{0, kind == Kind::ArtilleryShot ? -1 : 0, 0} * 25;
    Radius = radius;
    // However far a card's range lets it shoot, and however slow its shell, the shell passes its mark by a reach.
    const int speed = RoundedRoot((Speed1000 / 1000).SqrMagnitude());
    LifeTime = std::max(kLeastLifeTime, StepsToFly(std::int64_t{distance} + kReach, speed));
}

std::optional<Missile::Impact> Missile::Step(const UnitList& victims)
{
    ++Age;
    Speed1000 = Speed1000 + Gravity;
    Position1000 = Position1000 + Speed1000 / CommonDB::FramePerSec;
    Position = Position1000 / 1000;
    if (Position.y <= 0 || Position.y > kCeiling)
        return Impact{Position, nullptr};

    // The first match in list order is struck, not the nearest. A soldier is hit by mere
    // closeness; vehicles, helicopters, traps and towers must also lie on the line of flight, or
    // the search goes on.
    for (GameUnitController* unit : victims) {
        if (unit->IsHeldBack || !IsNearerThan(Position, unit->MidPosition(), kReach))
            continue;
        switch (unit->Type()) {
        case UnitType::Soldier:
            return Impact{unit->Position(), unit};
        case UnitType::Vehicle:
        case UnitType::Helicopter:
        case UnitType::Trap:
        case UnitType::Tower:
            if (const auto point = EntryPoint(*unit))
                return Impact{*point, unit};
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

/// Where the line of flight enters the ball that stands for the unit's model; none when it passes by.
std::optional<IntVec3> Missile::EntryPoint(const GameUnitController& unit) const
{
    const IntVec3 velocity = Speed1000 / 1000;
    const int speed = RoundedRoot(velocity.SqrMagnitude());
    // A projectile at rest has no line to follow, and this also keeps the divisions below from
    // dividing by zero.
    if (speed == 0)
        return Position;

    const IntVec3 toMiddle = unit.MidPosition() - Position;
    const int along = Quotient(toMiddle.Dot(velocity), speed);
    // For a middle 20 ahead and 6 aside with HitRadius 10, along is 20, sqrMiss is 436 - 400 = 36
    // and sqrDepth is 64, so the entry lies 20 - 8 = 12 ahead. The floor of 0 absorbs rounding in
    // along.
    const int sqrMiss = std::max(0, WrappingSubtract(toMiddle.SqrMagnitude(), WrappingSquare(along)));
    const int sqrDepth = WrappingSquare(unit.Model.HitRadius) - sqrMiss;
    if (sqrDepth < 0)
        return std::nullopt;
    return Position + velocity * WrappingSubtract(along, RoundedRoot(sqrDepth)) / speed;
}

void Missile::Explode(const Impact& impact, const UnitList& victims)
{
    // A radius of 1 or more harms every victim within it, struck or not. Below that only the
    // struck unit suffers, and a hit on the ground harms nobody.
    if (Radius >= 1) {
        for (GameUnitController* unit : victims)
            if (!unit->IsHeldBack && IsNearerThan(impact.Point, unit->MidPosition(), Radius))
                unit->ApplyDamage(Attack);
    } else if (impact.Unit) {
        impact.Unit->ApplyDamage(Attack);
    }
    IsExploded = true;
}

void Missile::AddTo(Digest& digest) const
{
    // Id and Victims stay out, since launch counts and the meaning of Player can differ between
    // the devices.
    digest.Add(static_cast<int>(MyKind), Attack, Position1000, Speed1000, Radius, Age);
}
