#include <algorithm>
#include <cstdint>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/device/OneSignalManager.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

// The database's formulas that read or change the player.

namespace {

constexpr int kTicketsOfOwnedCard = 10;
constexpr int kLossesAllowed = 2;

int EarnedTournamentChests()
{
    return TruncateToInt(static_cast<float>(Game::Client.wt_chest_steps) /
                         static_cast<float>(WeeklyTournamentData::ChestSteps));
}

} // namespace

int CommonDB::FindRandomCard(std::vector<int>& alreadyFoundedCards, Rarity rarity)
{
    return DrawCard(alreadyFoundedCards, TrophyToArena(Game::Client.trophy), rarity, [](const UnitData& card) {
        const int level = Game::Client.units_data[card.UID].Level;
        if (level == Consts::MaxCardLevel)
            return 0;
        return level >= 1 ? kTicketsOfOwnedCard : 1;
    });
}

void CommonDB::UpdateDailyChallenge()
{
    GameClient& player = Game::Client;
    if (player.dc_loseno <= kLossesAllowed && player.dc_chest < Consts::MaxCardLevel)
        return;

    player.dc_winno = player.dc_loseno = player.dc_chest = 0;
    player.dc_end_time = Game::CurrentTimeRough() + Consts::DailyChallengeTime;
    Game::ClientChanged.emit({"dc_winno", "dc_loseno", "dc_chest", "dc_end_time"});
    OneSignalManager::PostDelayedMessage(player.notif_id, GameDic::Written(Dic::notif_daily_challenge),
                                         Format(GameDic::Written(Dic::notif_daily_challenge_content), player.name),
                                         Consts::DailyChallengeTime);
}

std::string CommonDB::RandomClientName()
{
    return Format("{0} {1}", GameDic::WrittenDb(GameClient::DefaultClient().name), Random::Range(1000, 9999));
}

int WeeklyTournamentData::LifeCount()
{
    const std::int64_t waited = std::int64_t{Game::CurrentTimeRough()} - Game::Client.wt_life_time;
    return TruncateToInt(
        std::min(static_cast<float>(waited) / static_cast<float>(LifeRegDur), static_cast<float>(MaxLifeCount)));
}

int WeeklyTournamentData::UnOpenedChests()
{
    return EarnedTournamentChests() - Game::Client.wt_chest_opened;
}

int WeeklyTournamentData::RemainingChests()
{
    return MaxChestCount - EarnedTournamentChests();
}

int QuestData::CurrentValue() const
{
    const GameClient& player = Game::Client;
    if (Variable == "lvl")
        return player.level();
    if (Variable == "arena")
        return CommonDB::TrophyToArena(player.trophy);
    if (Variable == "fortress_level")
        return player.units_data[CommonDB::CastleCardUID].Level;
    if (player.MongoClient.Has(Variable))
        return ParseInt(player.MongoClient.Text(Variable)).value_or(0);
    if (ZolmarAnalytics::HasTag(Variable))
        return ZolmarAnalytics::GetTag(TAGS::ARG0, 0, Variable);
    return 0;
}
