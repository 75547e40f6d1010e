// A database is refused, or else every formula has an answer from it.
#include <vector>

#include "core/database/CommonDB.h"
#include "fuzz/Fuzz.h"

namespace {

// The answers are dropped, since what counts is that no call fails once a database was accepted.
// An exception from here is not caught by Accepts and so ends the run as a finding.
void AskEveryFormula()
{
    for (const int amount : {0, 1, 999, 1'000'000}) {
        CommonDB::LeaguePercent(amount);
        CommonDB::TimeToGold(amount);
        CommonDB::MissionMoney(amount);
        // Trophies are asked for at zero and below, down to -1,000,000.
        CommonDB::MissionTrophy(static_cast<float>(-amount));
        CommonDB::MoneyToGold(amount);
        CommonDB::GoldToMoney(amount);
        CommonDB::MoneyToXP(amount);
        CommonDB::LevelADPrizeMltplyr(amount);
        SpinWheelData::WheelInfo(SpinWheelData::SWSections - 1, amount);
        std::vector<int> drawn;
        CommonDB::FindOppRandomCard(drawn, CommonDB::TrophyToArena(amount), Rarity::Rare, true);
    }
    for (const UnitData& card : CommonDB::AllUnits) {
        CommonDB::UnitProperty(card.Health, Consts::MaxCardLevel);
        CommonDB::LevelToUpgradeCost(Consts::MaxCardLevel, card.Rarity);
        CommonDB::CardUnlockGoldCost(card.UnlockArena, card.Rarity);
    }
    CommonDB::LevelToUpgradeXP(Consts::MaxCardLevel);
    CommonDB::ADConfig();
}

} // namespace

void Fuzz(std::string_view input)
{
    bool loaded = false;
    // Accepts tells only that LoadInfo did not throw, and loaded holds its own answer. A database
    // refused either way owes no answers.
    if (Accepts([&] { loaded = CommonDB::LoadInfo(input); }) && loaded)
        AskEveryFormula();
}
