#include "drive/Autoplay.h"

#include <algorithm>

#include "battle/Mission.h"
#include "drive/ScriptLine.h"
#include "drive/Widgets.h"
#include "gui/GUIManager.h"
#include "screens/battle/touch/DropSlots.h"

namespace {

constexpr float kLongestBattle = 900;
/// The share of a full bar at which a wave sets off.
constexpr float kSavedEnough = 0.85f;
/// An enemy that has come past this x must be met now.
constexpr float kAlarmLine = -120;
/// A bomb is worth dropping on enemies that cost this many times as much.
constexpr float kBombPaysOff = 1.3f;

Vec3 PlaceOf(const GameUnitController& unit)
{
    return CardPlayer::AsSeen(ToWorld(unit.Position())) * Vec3(1, 0, 1);
}

bool IsFighter(const GameUnitController& unit)
{
    return !unit.IsCastle && !unit.IsDead && unit.Type() != UnitType::Trap && unit.Type() != UnitType::Bomb;
}

float ValueOf(const GameUnitController& unit)
{
    return static_cast<float>(unit.MyDbUnitData->CardCost) * unit.HealthFraction();
}

/// What the fighters of a side that pass a test are worth.
float Strength(const UnitList& side, const std::function<bool(const GameUnitController&)>& counts)
{
    float strength = 0;
    for (const GameUnitController* unit : side)
        strength += IsFighter(*unit) && counts(*unit) ? ValueOf(*unit) : 0;
    return strength;
}

bool IsInDanger()
{
    const auto isNear = [](const GameUnitController& unit) { return PlaceOf(unit).x < kAlarmLine; };
    return Strength(Mission::OpponentMovingUnits, isNear) > Strength(Mission::PlayerMovingUnits, isNear);
}

int BonusAgainst(const UnitData& card, const UnitData& enemy)
{
    if (card.Target != UnitMedia::GrAndAir && card.Target != enemy.Media)
        return 0;
    return GameUnitController::DamageFactor(card, enemy.UnitType);
}

/// The card's damage multiplier, averaged over the enemies on the field and the castle.
float Effectiveness(const UnitData& card)
{
    float total = 0, weight = 0;
    for (const GameUnitController* enemy : Mission::OpponentMovingUnits) {
        const float value = IsFighter(*enemy) ? ValueOf(*enemy) : (enemy->IsCastle ? 300 : 0);
        total += value * static_cast<float>(BonusAgainst(card, *enemy->MyDbUnitData));
        weight += value;
    }
    return weight > 0 ? total / weight : 1;
}

/// The place among enemies who stand still at which a bomb catches the most, and what that is worth.
std::pair<Vec3, float> BestBlast(const UnitData& bomb)
{
    std::pair<Vec3, float> best{PlaceOf(*Mission::OppCastle), 0};
    for (const GameUnitController* centre : Mission::OpponentMovingUnits) {
        const float caught = Strength(Mission::OpponentMovingUnits, [&](const GameUnitController& enemy) {
            return (enemy.EnemyInSight || enemy.Type() == UnitType::Tower) && enemy.Type() != UnitType::Helicopter &&
                   glm::distance(PlaceOf(enemy), PlaceOf(*centre)) < static_cast<float>(bomb.Radius);
        });
        if (caught > best.second)
            best = {PlaceOf(*centre), caught};
    }
    return best;
}

bool IsResultShown()
{
    return GUIManager::SectionNow() == SECTION::MissionEnding && Widgets::TouchPoint("MissionEnding/GoMainBase");
}

} // namespace

void Autoplay::Play()
{
    const auto isOver = [this] {
        if (!_player.TapMessage() && CardPlayer::IsInAction())
            Act();
        return IsResultShown();
    };
    if (!_driver.WaitUntil(isOver, kLongestBattle))
        throw LineFailed("the results screen never showed its button");
}

void Autoplay::Act()
{
    const auto maxScore = static_cast<float>(CommonDB::BattleParams::MaxScore);
    if (static_cast<float>(Mission::MissionScore) >= kSavedEnough * maxScore)
        _isAttacking = true;
    if (!_isAttacking && !IsInDanger())
        return;

    std::optional<Move> best;
    for (int slot = 0; slot < ActionDeck::kHandSize; ++slot) {
        const std::optional<Move> move = Plan(slot);
        if (move && (!best || move->worth > best->worth))
            best = move;
    }
    if (!best || CardPlayer::CardIn(best->slot).CardCost > Mission::MissionScore) {
        _isAttacking = false;
        return;
    }
    ++_lanesUsed;
    _player.Play(best->slot, best->point);
}

std::optional<Autoplay::Move> Autoplay::Plan(int slot) const
{
    const UnitData& card = CardPlayer::CardIn(slot);
    if (card.UnitType == UnitType::Bomb) {
        const auto [point, caught] = BestBlast(card);
        return Move{slot, point, caught > kBombPaysOff * static_cast<float>(card.CardCost) ? 10.0f : 0.0f};
    }
    if (DropSlots::AreNeededBy(card.UnitType)) {
        const std::vector<Vec3> free = DropSlots::Free(card.UnitType);
        if (free.empty())
            return std::nullopt;
        return Move{slot, CardPlayer::AsSeen(free.front()), IsInDanger() ? Effectiveness(card) : 0.1f};
    }
    // Side by side, a wave arrives together and all of it can fire.
    const float z = Mission::Field().ExactLaneZ(_lanesUsed % Battlefield::kLaneCount);
    return Move{slot, {0, 0, z}, 0.2f + Effectiveness(card)};
}
