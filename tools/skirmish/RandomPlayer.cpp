/*
 * Plays one side of a battle from a seeded generator: the constructor draws a deck, and Decide
 * then offers a drop once its pause is over and the card it saves for can be paid. The battle is
 * only read here, so carrying out the drop is left to the caller. Deck, pauses, slots, lanes and
 * points share one generator, so reordering the draws changes what a seed plays.
 */
#include "skirmish/RandomPlayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/database/CommonDB.h"

namespace {

constexpr int kLongestPause = 20; // steps

} // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed) : _random(seed)
{
    std::vector<int> pool;
    for (const UnitData& card : CommonDB::AllUnits)
        if (card.CanBePlayedInAction)
            pool.push_back(card.UID);

    std::vector<int> cards;
    // Erasing each pick keeps a pool entry from being drawn twice; a pool smaller than the deck
    // size just runs out.
    while (!pool.empty() && cards.size() < CommonDB::kDeckSize) {
        const auto pick = pool.begin() + Below(pool.size());
        cards.push_back(*pick);
        pool.erase(pick);
    }
    _deck.CreateRandomDeck(-1, cards, _random);
}

std::optional<Drop> RandomPlayer::Decide(const Battle& battle, Team team)
{
    if (battle.TotFrames < _nextDecisionFrame)
        return std::nullopt;
    const UnitData& card = CommonDB::AllUnits[_deck.HandCard(_wantedSlot)];
    // Leaves before any state changes, so the same card stays wanted until the score covers it.
    if (card.CardCost > (team == Team::Player ? battle.MissionScore : static_cast<int>(battle.OpponentScore)))
        return std::nullopt;

    // A pause of 0 lets two cards share a start step.
    _nextDecisionFrame = battle.TotFrames + _random.Range(0, kLongestPause);
    // The next slot is drawn before the point is known, so a card without a free slot is given up
    // for now but stays in the hand.
    const int slot = std::exchange(_wantedSlot, _random.Range(0, ActionDeck::kHandSize));
    const auto point = ChoosePoint(battle, team, card);
    if (!point)
        return std::nullopt;
    _deck.NextCard(slot);
    _played.insert(card.UID);
    return Drop{card.UID, _random.Range(0, Battlefield::kLaneCount), *point};
}

std::optional<IntVec3> RandomPlayer::ChoosePoint(const Battle& battle, Team team, const UnitData& card)
{
    if (IsLaneUnit(card.UnitType))
        return IntVec3{};
    if (card.UnitType == UnitType::Bomb)
        return ChooseBombPoint(battle, team, card);
    const std::vector<IntVec3> slots = battle.FreeSlots(team, card.UnitType);
    if (slots.empty())
        return std::nullopt;
    return slots[static_cast<std::size_t>(Below(slots.size()))];
}

/// Where some unit will be when the bomb goes off.
IntVec3 RandomPlayer::ChooseBombPoint(const Battle& battle, Team team, const UnitData& card)
{
    const bool helps = card.SpecAbility == SpecAbilType::HealthBomb || card.SpecAbility == SpecAbilType::DamageBoost;
    UnitList units = battle.UnitsOf(helps ? team : OtherTeam(team));
    // Castles stay in the list even when inactive, as the draw below needs at least one unit.
    std::erase_if(units, [](const GameUnitController* unit) {
        return !unit->IsCastle && (!unit->IsActive || unit->MaxHealth == 0);
    });
    const GameUnitController& target = *units[static_cast<std::size_t>(Below(units.size()))];
    // Multiplies before the integer division to keep precision: with LTR1M1 -1, Speed10 25 and a
    // delay worth two seconds of frames, the lead is -25 * 2 / 10 = -5.
    const int lead = target.LTR1M1 * target.Speed10 * BattleParams::StartUnitDelay / (10 * CommonDB::FramePerSec);
    return IntVec3{target.Position().x + lead, 0, target.Position().z};
}
