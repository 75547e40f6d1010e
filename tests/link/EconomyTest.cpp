/*
 * Checks that purchases, chests, sales, gift codes and video rewards move exact amounts between
 * the player's gold, money, xp and card parts. The tests call PacketManager on the fixture's
 * player and compare the balances before and after. The sale tests also read the offer back
 * through SaleCard, and one overwrites its stored tag with damaged text. Chests, wheels and gift
 * codes are global tables, so the tests fill in the entries they rely on before the call that
 * reads them.
 */
#include <set>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "link/PacketManager.h"
#include "link/economy/SaleCard.h"
#include "support/LinkFixture.h"

using EconomyTest = LinkFixture;

TEST_F(EconomyTest, UnlockingAndUpgradingChargeTheirOwnCurrencyAndAreSaved)
{
    player.gold = player.money = 100;
    player.units_data[0] = {};
    PacketManager::UnitUnlock(0, 30);
    // The card is already unlocked here, so this call must neither charge nor send: gold falls by
    // 30 once, and the drain below counts three requests, not four.
    PacketManager::UnitUnlock(0, 30);
    player.units_data[0].Parts = 5;
    // Uses 2 of the 5 parts, adds 7 xp and costs 40 money, which leaves money at 100 - 40 = 60.
    PacketManager::UnitUpgrade(0, 2, 7, 40);
    EXPECT_EQ(player.units_data[0].Parts, 3);
    // Costs 5 gold, adds 8 xp and uses up the 3 parts that are left. Gold ends at 100 - 30 - 5 =
    // 65, xp at 7 + 8 = 15, and the level has gone from 1 to 2 to 3.
    PacketManager::UnitUpgradeSooner(0, 8, 5);
    Drain();
    EXPECT_EQ(server->Requests().size(), 3u);

    Relaunch();
    EXPECT_EQ(player.gold, 65);
    EXPECT_EQ(player.money, 60);
    EXPECT_EQ(player.xp, 15);
    EXPECT_EQ(player.units_data[0].Serialize(), "P0,L3");
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::unit_level_ARG0, 0, "Common"), 3);
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::unit_upgrade, 0), 40);
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::unit_upgrade_sooner_ARG0, 0, "Common"), 1);
}

TEST_F(EconomyTest, AChestPaysWhatItShowsAndGoldForACardItCannotFind)
{
    // The 10 common and 4 rare parts are split over two cards each, and the 2 epic parts make the
    // fifth entry. With two entries ahead of the cards, the contents come to seven.
    CommonDB::Chests[0] = {
        .Money = 7, .Gold = 3, .Common = 10, .Rare = 4, .Epic = 2, .CardsCnt = 5, .BuyGold = 50, .XP = 9};
    // Emptying the list and moving the epic cards to arena 99 leaves the chest no epic card to
    // give, so it has to pay gold for those parts instead.
    CommonDB::EpicUnits.clear();
    for (UnitData& unit : CommonDB::AllUnits)
        unit.UnlockArena = unit.Rarity == Rarity::Epic ? 99 : unit.UnlockArena;
    player.trophy = 5000;

    std::set<int> firstShares;
    for (int round = 0; round < 40; ++round) {
        const bool bought = round % 2 == 0;
        player.chestlist_data[1].ChestID = 0;
        // A full copy, because the rounds keep adding to the same player and the checks below
        // compare gains, not totals.
        const GameClient before = player;
        // A bought chest costs 50 gold and names no slot (-1); otherwise the chest in slot 1 is
        // used up and its ChestID becomes -1.
        const ChestContents contents = PacketManager::ChestOpen(0, bought, bought ? -1 : 1);

        ASSERT_EQ(contents.size(), 7u);
        firstShares.insert(contents[2].amount);
        EXPECT_EQ(contents[2].amount + contents[3].amount, 10);
        EXPECT_EQ(contents[4].amount, 1);
        EXPECT_EQ(contents[5].amount, 3);
        EXPECT_EQ(contents[6].id, ChestEntry::kGold);
        // Entries 2 to 5 are the real cards. The parts check holds only if the four are different
        // cards, since a repeated one would have gained more than its own entry says.
        for (const ChestEntry& card : std::span(contents).subspan(2, 4)) {
            EXPECT_EQ(player.units_data[card.id].Parts, before.units_data[card.id].Parts + card.amount);
            EXPECT_EQ(card.justUnlocked, before.units_data[card.id].Level == 0);
            EXPECT_GT(player.units_data[card.id].Level, 0);
        }
        // Gold grows by twice the chest's 3 and money by twice its 7, but xp by the plain 9.
        EXPECT_EQ(player.gold, before.gold + 6 + 2 * CommonDB::GoldPerEpicPart - (bought ? 50 : 0));
        EXPECT_EQ(player.money, before.money + 14);
        EXPECT_EQ(player.xp, before.xp + 9);
        EXPECT_EQ(player.chestlist_data[1].ChestID, bought ? 0 : -1);
    }
    // The first common share is random, so the 40 rounds are there to make each of 3, 4 and 5 turn
    // up.
    EXPECT_EQ(firstShares, (std::set{3, 4, 5}));
}

TEST_F(EconomyTest, TheSaleOffersOwnedCardsUntilItsTimeIsUp)
{
    PacketManager::ShopRefreshSale();
    // A set drops repeats, so a card offered in two slots would make the size check below fail.
    std::set<int> offered;
    for (int slot = 0; slot < SaleCard::kSlotCount; ++slot) {
        const SaleCard card = SaleCard::Load(slot).value();
        offered.insert(card.unitId);
        EXPECT_GT(player.units_data[card.unitId].Level, 0);
    }
    EXPECT_EQ(offered.size(), 5u);

    const SaleCard card = SaleCard::Load(2).value();
    const GameClient before = player;
    PacketManager::ShopBuySaleCard(2, 12, false);
    EXPECT_EQ(player.money, before.money - 12);
    EXPECT_EQ(player.units_data[card.unitId].Parts, before.units_data[card.unitId].Parts + card.count);

    // A refresh within the sale's time has to keep the offer and its bought mark, or a card could
    // be bought again at once.
    PacketManager::ShopRefreshSale();
    EXPECT_TRUE(SaleCard::Load(2)->bought);
    // Shifts the difference to the server's clock by a whole sale period, so the next refresh sees
    // an expired sale without waiting.
    Game::ServerClientTimeDifference -= Consts::DailyChallengeTime;
    PacketManager::ShopRefreshSale();
    EXPECT_FALSE(SaleCard::Load(2)->bought);
}

TEST_F(EconomyTest, ADamagedSaleOffersNothingAndCostsNothing)
{
    StartLogging(DebugMODE::DefaultDebug);
    player.money = 100;
    player.UpdateMongoClient();
    // The units are kept as text, so a change to one card's parts or level shows up in a single
    // comparison.
    const std::string units = player.MongoClient.Text("units_data");

    const CapturedLog log;
    EXPECT_FALSE(SaleCard::Load(1));
    EXPECT_TRUE(log.Contains("Tag salecard_1 : Not stored. Default Value will be used Instead"));
    // One card more than the limit; the last check of this test shows that the limit itself is
    // still accepted.
    const std::string tooMany = Format("12;{0};0", SaleCard::MostCards() + 1);
    // Covers missing fields, text that is no number, negative values, a card id beyond the table,
    // a number where text is expected and counts that are too large.
    for (const ZolmarAnalytics::Value& damage : {ZolmarAnalytics::Value(""),
                                                 {"12"},
                                                 {"12;3"},
                                                 {"x;3;0"},
                                                 {"12;-1;0"},
                                                 {"4000;3;0"},
                                                 {"-1;3;0"},
                                                 {7},
                                                 {"12;2147483647;0"},
                                                 {tooMany}}) {
        ZolmarAnalytics::SetTag(TAGS::salecard_ARG0, damage, 1);
        const std::string text = Document::TextOf(damage);
        EXPECT_FALSE(SaleCard::Load(1)) << text;
        EXPECT_NO_THROW(PacketManager::ShopBuySaleCard(1, 12, false)) << text;
        EXPECT_TRUE(log.Contains("Tag salecard_1 : '" + text + "' offers no card. Default Value will be used Instead"))
            << text;
    }
    player.UpdateMongoClient();
    EXPECT_EQ(player.money, 100);
    EXPECT_EQ(player.MongoClient.Text("units_data"), units);

    // As many cards as a sale can give are still on offer.
    ZolmarAnalytics::SetTag(TAGS::salecard_ARG0, Format("12;{0};0", SaleCard::MostCards()), 1);
    EXPECT_EQ(SaleCard::Load(1), (SaleCard{12, SaleCard::MostCards(), false}));
}

TEST_F(EconomyTest, AGiftPaysOnceAndNoneIsNoGift)
{
    const int gold = player.gold;
    Consts::GiftCode = "none";
    // "none" stands for no running gift, so typing it pays nothing, whatever its case.
    PacketManager::ShopGiftRedeem("None");
    Consts::GiftCode = "Spring";
    PacketManager::ShopGiftRedeem("winter");
    EXPECT_EQ(player.gold, gold);

    // Codes match without regard to case, and the second try shows that a redeemed code is spent
    // in other spellings too.
    PacketManager::ShopGiftRedeem("SPRING");
    PacketManager::ShopGiftRedeem("spring");
    EXPECT_EQ(player.gold, gold + Consts::GiftGold);
}

TEST_F(EconomyTest, VideosAndTheWheelPayTheirPrizes)
{
    std::vector<int> chests;
    PacketManager::Me->Listen(PacketManager::ChestAwarded, [&chests](int id) { chests.push_back(id); });
    for (SpinWheelData& wheel : CommonDB::SpinWheels) {
        // The third kind is a chest id, so prize 2 awards chest 3. The video for a chest then
        // awards chest 1, which gives the list {3, 1}. All wheels are filled alike, so it doesn't
        // matter which one is spun.
        wheel.WheelKind = {SpinWheelData::kMoney, SpinWheelData::kGold, 3};
        wheel.WheelReward = {11, 13, 1};
    }
    player.gold = player.money = 0;
    for (int prize = 0; prize < 3; ++prize)
        PacketManager::ShopAdReward(ADReason::SpinWheel, prize);
    PacketManager::ShopAdReward(ADReason::Chest);
    PacketManager::ShopAdReward(ADReason::WTLife);
    EXPECT_EQ(player.money, 11);
    EXPECT_EQ(player.gold, 13);
    EXPECT_EQ(chests, (std::vector{3, 1}));

    PacketManager::ShopAdReward(ADReason::Gold);
    // The tag is a float while gold is a whole number, so the two may differ by rounding.
    EXPECT_NEAR(player.gold - 13, ZolmarAnalytics::GetTag(TAGS::vid_gold, 0.0f), 0.5);
    EXPECT_GT(player.gold, 13);
}
