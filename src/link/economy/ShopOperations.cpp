/*
 * Applies the shop's purchases and rewards to Game::Client on this device, then names the changed
 * fields to ClientUpdate. The daily sale is kept apart from those fields, in one tag for each
 * slot: ShopRefreshSale writes the slots, and ShopBuySaleCard loads one and saves it again as
 * bought. Rewards for videos enter through ShopAdReward, which adds to a balance or emits
 * ChestAwarded.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/audio/AudioManager.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "gui/GUIManager.h"
#include "gui/collectables/GUICollectables.h"
#include "link/PacketManager.h"
#include "link/economy/SaleCard.h"

namespace {

// The first slot offers a fifth of what its draw would give in another slot.
constexpr int kFirstSlotDivisor = 5;
constexpr int kVideoChestId = 1;
constexpr float kWheelPrizeDelay = 0.5f;
constexpr std::string_view kNoGiftCampaign = "none";

int SaleLot(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common:
        return SaleData::CommonMinCard;
    case Rarity::Rare:
        return SaleData::RareMinCard;
    case Rarity::Epic:
        return SaleData::EpicMinCard;
    default:
        return 0;
    }
}

/// The cards that the sale may offer this player, in random order.
std::vector<const UnitData*> ShuffledSaleCandidates(const GameClient& player)
{
    std::vector<const UnitData*> units;
    for (const UnitData& unit : CommonDB::AllUnits)
        units.push_back(&unit);
    const int count = CommonDB::AllUnits.Count();
    // Each place swaps with a random one from itself to the end. Range leaves out its upper bound,
    // so the index stays inside the list.
    for (int i = 0; i < count; ++i)
        std::swap(units[i], units[Random::Range(i, count)]);

    const int arena = CommonDB::TrophyToArena(player.trophy);
    // A card stays only if this version of the game has it, the player already owns it and the
    // player's trophies reach its arena. The list can therefore end up short or empty.
    std::erase_if(units, [&](const UnitData* unit) {
        return Game::Version < unit->ReleaseVer || player.units_data[unit->UID].Level <= 0 || unit->UnlockArena > arena;
    });
    return units;
}

// The balance comes by reference, so one routine serves both gold and money. A base of 50 at a
// level multiplier of 1.5 adds 75; the tag gets the amount before rounding.
void PayForVideo(int& balance, int baseAmount, TAGS tag)
{
    const float amount = CommonDB::LevelADPrizeMltplyr(Game::Client.level()) * static_cast<float>(baseAmount);
    balance += RoundToInt(amount);
    AudioManager::PlayCoinSound();
    ZolmarAnalytics::AddTag(tag, amount);
}

void PayWheelPrize(int prizeNo, Vec3 position)
{
    const SpinWheelData::Prize prize = SpinWheelData::WheelInfo(prizeNo, Game::Client.xp);
    if (prize.Kind == SpinWheelData::kMoney) {
        Game::Client.money += prize.Reward;
        GUICollectables::ShowMoney(position, prize.Reward, kWheelPrizeDelay);
    } else if (prize.Kind == SpinWheelData::kGold) {
        Game::Client.gold += prize.Reward;
        GUICollectables::ShowGold(position, prize.Reward, kWheelPrizeDelay);
    } else {
        // Any kind other than money or gold is itself the id of the chest to award.
        PacketManager::ChestAwarded.emit(prize.Kind);
    }
    ZolmarAnalytics::AddTag(TAGS::vid_wheel, 1);
}

} // namespace

void PacketManager::ShopExGold(int itemNo)
{
    const BuyMoneyData& item = CommonDB::ExGold2MoneyItems[itemNo];
    Game::Client.money += item.MoneyAmount;
    Game::Client.gold -= item.GoldAmount;
    ZolmarAnalytics::AddTag(TAGS::shop_buy_oil, item.MoneyAmount);
    ClientUpdate({"money", "gold"});
}

void PacketManager::ShopBuySaleCard(int saleSlot, int price, bool payWithGold)
{
    std::optional<SaleCard> offer = SaleCard::Load(saleSlot);
    if (!offer)
        return;
    SaleCard& card = *offer;
    ClientUnit& unit = Game::Client.units_data[card.unitId];

    (payWithGold ? Game::Client.gold : Game::Client.money) -= price;
    // The slots filled before the first sale name cards without asking whether the player owns
    // them, so a card may still be at level 0 here.
    if (unit.Level == 0)
        unit.Level = 1;
    unit.Parts += card.count;
    card.bought = true;
    card.Save(saleSlot);

    AudioManager::PlayCoinSound();
    // The tag gets at least 1, even for a price of 0.
    ZolmarAnalytics::AddTag(payWithGold ? TAGS::buy_salecard_gold : TAGS::buy_salecard_mon, std::max(price, 1));
    ClientUpdate({"gold", "money", "units_data"});
}

void PacketManager::ShopRefreshSale()
{
    // The first slot's tag stands for all of them: while it is missing, every slot gets its
    // starting offer, with the slot number as card id.
    if (!ZolmarAnalytics::HasTag(TAGS::salecard_ARG0, 0)) {
        for (int slot = 0; slot < SaleCard::kSlotCount; ++slot)
            SaleCard{slot, SaleCard::kFirstCount}.Save(slot);
    }
    if (Game::CurrentTimeRough() < Game::Client.dailysale_end_time)
        return;

    const std::vector<const UnitData*> candidates = ShuffledSaleCandidates(Game::Client);
    for (int slot = 0; slot < SaleCard::kSlotCount && !candidates.empty(); ++slot) {
        // With too few cards to choose from, some are offered twice.
        const UnitData& unit = *candidates[slot % candidates.size()];
        // The draw gives 2, 3 or 4 lots. With a lot of 10 cards and a draw of 3, a slot offers 30
        // cards, but slot 0 offers 30 / 5 = 6. Saving a new card also clears the bought mark.
        const int count = Random::Range(2, SaleCard::kMostLots + 1) * SaleLot(unit.Rarity);
        SaleCard{unit.UID, slot == 0 ? count / kFirstSlotDivisor : count}.Save(slot);
    }

    // The end time moves on even when there were no candidates and the old offers stayed. The
    // signal comes after the saves, so listeners that load the slots find the new offers.
    Game::Client.dailysale_end_time = Game::CurrentTimeRough() + Consts::DailyChallengeTime;
    SaleRefreshed.emit();
    ClientUpdate({"dailysale_end_time"});
}

void PacketManager::ShopGiftRedeem(std::string_view giftCode)
{
    if (EqualsIgnoreCase(giftCode, Game::Client.gift_code))
        return GUIManager::ShowToast(GameDic::tr(Dic::gift_used));
    // The code counts in any mix of upper and lower case. The word "none" is refused even when the
    // database holds it as the current code, since it means that no gift is running.
    if (!EqualsIgnoreCase(giftCode, Consts::GiftCode) || EqualsIgnoreCase(giftCode, kNoGiftCampaign))
        return GUIManager::ShowToast(GameDic::tr(Dic::gift_incorrect));

    GUIManager::ShowToast(Format(GameDic::tr(Dic::gift_success), Consts::GiftGold));
    Game::Client.gold += Consts::GiftGold;
    // In the database's own spelling, which the start of the game compares it with before offering the gift again.
    Game::Client.gift_code = Consts::GiftCode;
    ZolmarAnalytics::AddTag(TAGS::shop_gift_gold, Consts::GiftGold);
    ClientUpdate({"gold", "gift_code"});
    GUIManager::GoBacK();
}

void PacketManager::ShopAdReward(ADReason reason, int prizeNo, Vec3 position)
{
    switch (reason) {
    case ADReason::Chest:
        ChestAwarded.emit(kVideoChestId);
        ZolmarAnalytics::AddTag(TAGS::vid_chest, 1);
        break;
    case ADReason::Gold:
        PayForVideo(Game::Client.gold, CommonDB::ADConfig().VidGoldAmount, TAGS::vid_gold);
        break;
    case ADReason::Money:
        PayForVideo(Game::Client.money, CommonDB::ADConfig().VidMoneyAmount, TAGS::vid_money);
        break;
    case ADReason::SpinWheel:
        PayWheelPrize(prizeNo, position);
        break;
    default:
        break;
    }
    // Both balances are named whatever the reason was, so the cases above need not report which
    // one they changed.
    ClientUpdate({"gold", "money"});
}
