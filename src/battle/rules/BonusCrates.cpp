/*
 * Drops crates over the field's bonus positions, lowers them a little each step and hands their
 * worth to a side with a unit in reach. Battle calls Sink and then TestGathering in a normal step;
 * the test acts on every 20th frame and also discards crates that have waited too long. Heights
 * are kept in hundredths so that slow sinking survives integer arithmetic.
 */
#include "battle/rules/BonusCrates.h"

#include <algorithm>

#include "battle/rules/Battle.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kOpeningHeight = 50;
// This is 30 units per second in hundredths: at 40 steps a second it would be 75 per step.
constexpr int kSinkPerStep100 = 30 * 100 / CommonDB::FramePerSec;
constexpr int kTestInterval = 20;
constexpr int kReach = 50;
constexpr int kLifeTime = 1000;
constexpr std::size_t kUsualCount = 16;

} // namespace

void BonusCrates::Reset(std::uint64_t seed)
{
    _crates.clear();
    _crates.reserve(kUsualCount);
    _random = RandomSource(seed);
}

void BonusCrates::DropEverywhere()
{
    for (const FieldSide* side : {&_battle.Field().Left, &_battle.Field().Right})
        for (const IntVec3 position : side->BonusPoses)
            Drop(position + IntVec3{0, kOpeningHeight, 0});
}

void BonusCrates::InstantiatedBonusObject(IntVec3 height)
{
    const bool onLeft = _bonusSide > 0;
    const std::vector<IntVec3>& poses = (onLeft ? _battle.Field().Left : _battle.Field().Right).BonusPoses;
    const int slot = _random.Range(1, static_cast<int>(poses.size()) + 1);
    // The sign carries the side and the size the slot: after the initial 1, drawing slot 3 stores
    // -3 for the left, and the next crate goes right. Slots count from 1 because 0 has no sign.
    _bonusSide = onLeft ? -slot : slot;
    Drop(poses[static_cast<std::size_t>(slot - 1)] + height);
}

void BonusCrates::Drop(IntVec3 position)
{
    _crates.push_back({++_lastId, position * 100, _battle.TotFrames});
    _battle.Listener().OnCrateDropped(_crates.back());
}

void BonusCrates::Sink()
{
    for (BonusCrate& crate : _crates)
        crate.Position100.y = std::max(0, crate.Position100.y - kSinkPerStep100);
}

void BonusCrates::TestGathering()
{
    if (_battle.TotFrames % kTestInterval != 0)
        return;
    // Erasing yields the next crate, so the iterator advances only when the crate stays.
    for (auto crate = _crates.begin(); crate != _crates.end();)
        crate = Settle(*crate) ? _crates.erase(crate) : crate + 1;
}

bool BonusCrates::Settle(const BonusCrate& crate)
{
    for (const Team team : {Team::Opponent, Team::Player}) {
        if (!IsInReachOf(crate, team))
            continue;
        _battle.Reward(team, {BattleParams::BonusScore, crate.Position(), Earning::Kind::Crate});
        _battle.Listener().OnCrateGathered(crate);
        return true;
    }
    // As the test runs on every 20th frame, a crate dropped on frame 600 still stays at 1600 and
    // goes at 1620.
    return _battle.TotFrames - crate.StartFrame > kLifeTime;
}

bool BonusCrates::IsInReachOf(const BonusCrate& crate, Team team) const
{
    return std::ranges::any_of(_battle.UnitsOf(team), [&](const GameUnitController* unit) {
        return unit->MyDbUnitData->Blockable && !unit->IsHeldBack &&
               IsNearerThan(unit->Position(), crate.Position(), kReach);
    });
}

const BonusCrate* BonusCrates::Find(int id) const
{
    const auto found = std::ranges::find(_crates, id, &BonusCrate::Id);
    return found == _crates.end() ? nullptr : &*found;
}
