/*
 * Builds opponents whose trophies, card levels and deck fit the player, and keeps a ring of the
 * ids met last. CreateAnonymousOpponent copies the player and then overwrites the copy step by
 * step. The order matters: the trophies set by AssignAnonymousNameAndTrophy choose both the
 * difficulty row for the levels and the arena that limits the deck. CorrectOppCardLevels also
 * serves loaded profiles, so it works on whatever Game::Opponent holds.
 */
#include "link/battle/OpponentSetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"

namespace {

constexpr float kWidestTrophySpread = 200;
constexpr int kAvatarCount = 15;

// Returns the first row whose Trophy is strictly greater, so rows must be in ascending order and
// the table must not be empty. With rows at 100, 300 and 600, 300 trophies give the row of 600,
// and so do 900, as the last row.
const AIDiffData& RowAbove(const Table<AIDiffData>& rows, int trophy, std::string_view logFormat)
{
    for (int i = 0; i < rows.Count(); ++i) {
        if (rows[i].Trophy > trophy) {
            ZolmarDebug::Log(Format(logFormat, i));
            return rows[i];
        }
    }
    return rows[rows.Count() - 1];
}

const AIDiffData& DifficultyRow(OperationKind kind)
{
    if (kind == OperationKind::QuickBattle)
        return RowAbove(CommonDB::AIDiffLevels, Game::Opponent.trophy, "AI Diff Level : {0}");
    if (kind == OperationKind::WeeklyTournament)
        return RowAbove(CommonDB::WTAIDiffLevels, Game::Opponent.wt_trophy, "WT AI Diff Level : {0}");
    return CommonDB::AIDiffLevels[CommonDB::AIDiffLevels.Count() - 1];
}

int DrawBaseLevel(const AIDiffData& row, Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common:
        return Random::Range(row.CommonMinLevel, row.CommonMaxLevel + 1);
    case Rarity::Rare:
        return Random::Range(row.RareMinLevel, row.RareMaxLevel + 1);
    case Rarity::Epic:
        return Random::Range(row.EpicMinLevel, row.EpicMaxLevel + 1);
    default:
        return 1;
    }
}

} // namespace

RandomSource OpponentSetup::rng(std::chrono::system_clock::now().time_since_epoch().count());

void OpponentSetup::CreateAnonymousOpponent(OperationKind kind)
{
    Game::Opponent = Game::Client;
    AssignAnonymousNameAndTrophy();
    CorrectOppCardLevels(kind);

    const int arena = CommonDB::TrophyToArena(Game::Opponent.trophy);
    std::vector<int> candidates;
    for (const UnitData& unit : CommonDB::AllUnits) {
        if (Game::Version >= unit.ReleaseVer && unit.CanBePlayedInAction && unit.UnlockArena <= arena)
            candidates.push_back(unit.UID);
    }
    Shuffle(candidates);

    auto& deck = Game::Opponent.deck_data;
    // Wraps around when cards are short: three candidates fill slots 0 to 4 as 0, 1, 2, 0, 1. With
    // no candidate the player's own deck stays.
    for (size_t slot = 0; slot < deck.size() && !candidates.empty(); ++slot)
        deck[slot] = ClientDeckCard(candidates[slot % candidates.size()]);
}

void OpponentSetup::AssignAnonymousNameAndTrophy()
{
    GameClient& opponent = Game::Opponent;
    opponent.name = CommonDB::RandomClientName();

    const float share = BattleParams::MMScoreRange * static_cast<float>(Game::Client.trophy);
    // If the range were 0.1, 1500 trophies would give a spread of 150, while 3000 would give 300,
    // cut to 200.
    const int spread = TruncateToInt(std::clamp(share, 0.0f, kWidestTrophySpread));
    opponent.trophy = std::max(0, opponent.trophy + Random::Range(-spread, spread));
    opponent.wt_trophy = std::max(0, Random::Range(-5, 6) * WeeklyTournamentData::TrophyWin);
    opponent.avatar_no = Random::Range(0, kAvatarCount);
}

void OpponentSetup::CorrectOppCardLevels(OperationKind kind)
{
    const AIDiffData& row = DifficultyRow(kind);
    const float factor = CommonDB::Diffs[Diff::OnlineLvlDiff].Evaluate(Game::Client.ai_diff);
    for (const UnitData& unit : CommonDB::AllUnits) {
        // Rounds up, so a factor of 0.7 on a base level of 4 gives 2.8 and then 3. Each unit gets
        // its own draw, whether or not it is in the deck.
        const int level = TruncateToInt(std::ceil(factor * static_cast<float>(DrawBaseLevel(row, unit.Rarity))));
        Game::Opponent.units_data[unit.UID].Level = std::max(1, std::min(level, Consts::MaxCardLevel));
    }
}

void OpponentSetup::AddToRecentPlayersStack(const std::string& clientId)
{
    _recentOppStack[_recentStackIndex] = clientId;
    // After the last of the ten places the index returns to 0, so the eleventh id replaces the
    // oldest.
    _recentStackIndex = (_recentStackIndex + 1) % _recentOppStack.size();
}

bool OpponentSetup::IsRecent(const std::string& clientId)
{
    // Unused places hold no value and so never equal an id, not even an empty one.
    return std::ranges::count(_recentOppStack, std::optional(clientId)) > 0;
}

void OpponentSetup::Reset()
{
    _recentOppStack = {};
    _recentStackIndex = 0;
}

void OpponentSetup::Shuffle(std::vector<int>& items)
{
    // Swaps a random entry among the first "left" into the last of them, then shortens the range,
    // so a placed entry is not moved again.
    for (int left = static_cast<int>(items.size()); left > 1; --left)
        std::swap(items[rng.Range(0, left)], items[left - 1]);
}
