/*
 * Checks the shipped game data against the rules of play instead of checking the loader. The
 * fixture supplies a loaded database and a new player's profile, and each test walks tables of
 * CommonDB and compares them with that profile, the tag names or the sprite library. An edit to
 * the data alone can therefore make a test fail, and the streamed text names the entry at fault.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "core/Game.h"
#include "core/analytics/TAGS.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/ui/SpriteLibrary.h"
#include "support/CoreFixture.h"

namespace {

using DatabaseContentTest = CoreFixture;

bool IsPlayable(const UnitData& card)
{
    return card.CanBePlayedInAction && card.ReleaseVer <= Game::Version;
}

TEST_F(DatabaseContentTest, EveryArenaFitsItsScreenAndCanDealAnOpponent)
{
    for (int arena = 0; arena < CommonDB::Arenas.Count(); ++arena) {
        const auto cards = std::ranges::count_if(
            CommonDB::AllUnits, [&](const UnitData& card) { return IsPlayable(card) && card.UnlockArena == arena; });
        // Arena 0 alone has to fill a whole deck, since a new player has no other arena to draw
        // from; a later arena needs just one new card.
        EXPECT_GE(cards, arena == 0 ? GameClient::DeckCnt : 1) << arena;
        EXPECT_LE(cards, 16) << arena;
    }
    std::vector<int> drawn;
    for (const Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic})
        EXPECT_NE(CommonDB::FindOppRandomCard(drawn, 0, rarity, true), CommonDB::kNoCard);
    EXPECT_TRUE(CommonDB::LegendaryUnits.empty()) << "no chest or sale ever offers their parts";
}

TEST_F(DatabaseContentTest, ANewPlayerOwnsAFullDeckAndCanAffordTheTutorialsUpgrade)
{
    const GameClient& player = Game::Client;
    // The set drops repeated ids, so a deck holding one card twice ends up smaller than the slot
    // list.
    std::set<int> deck;
    for (const ClientDeckCard& slot : player.deck_data) {
        EXPECT_TRUE(IsPlayable(CommonDB::AllUnits[slot.CardID]));
        EXPECT_EQ(player.units_data[slot.CardID].Level, 1);
        deck.insert(slot.CardID);
    }
    EXPECT_EQ(deck.size(), player.deck_data.size());
    EXPECT_GE(player.units_data[0].Parts, CommonDB::LevelToParts(2));
    EXPECT_GE(player.money, CommonDB::LevelToUpgradeCost(2, CommonDB::AllUnits[0].Rarity));
    EXPECT_GE(player.level(), UIblock::SinglePlayerMinLevel);
}

TEST_F(DatabaseContentTest, EveryQuestCanBeReachedAndMeasured)
{
    const auto isTag = [](std::string_view name) {
        return std::ranges::any_of(EnumMembers<TAGS>(), [&](const auto& tag) {
            // A tag with an argument matches by the part before ARG0: unit_level_ARG0 accepts
            // unit_level_Rare. A position of 0 is refused, because an empty prefix would match any
            // name.
            const std::size_t argument = tag.name.find("ARG0");
            return name == tag.name ||
                   (argument > 0 && argument != tag.name.npos && name.starts_with(tag.name.substr(0, argument)));
        });
    };
    std::set<std::string> earlier;
    const auto reference = [](int category, int no) {
        return "REF_" + std::to_string(category) + "_" + std::to_string(no);
    };
    // Within a category, quest 3 must come after quest 2 in the table; number 0 starts the chain.
    for (const QuestData& quest : CommonDB::Quests) {
        EXPECT_TRUE(quest.No == 0 || earlier.contains(reference(quest.Category, quest.No - 1))) << quest.Name;
        earlier.insert(reference(quest.Category, quest.No));
    }

    const std::set<std::string> special{"lvl", "arena", "fortress_level"};
    // A second pass is needed because a REF_ name may point to a quest further down, and the set
    // is complete only now.
    for (const QuestData& quest : CommonDB::Quests) {
        const std::string& variable = quest.Variable;
        if (quest.Name.starts_with("REF_")) {
            EXPECT_TRUE(earlier.contains(quest.Name)) << quest.Name;
        } else {
            EXPECT_TRUE(special.contains(variable) || Game::Client.MongoClient.Has(variable) || isTag(variable))
                << variable;
            // A new player's profile is loaded here, so a target that is already met would be a
            // quest finished on arrival.
            EXPECT_FALSE(quest.IsFinished()) << variable << " is met before the player has done anything";
        }
    }
}

TEST_F(DatabaseContentTest, EveryPictureNumberHasItsSprite)
{
    const auto expectSprite = [](const std::string& format, int number) {
        EXPECT_TRUE(SpriteLibrary::Find(Format(format, number))) << Format(format, number);
    };
    for (const UnitData& card : CommonDB::AllUnits) {
        expectSprite("Card ({0})", card.SprNo);
        expectSprite("icon Prop Power ({0})", card.PowerSprNo);
    }
    for (const ChestData& chest : CommonDB::Chests)
        expectSprite("icon Chest Close ({0})", chest.SprNo);
    for (const QuestData& quest : CommonDB::Quests)
        expectSprite("icon Quest {0}", quest.SprNo);
    for (const MissionData& mission : CommonDB::MainCampaign)
        expectSprite(GameDic::tr(Dic::commander_av), mission.AvatarNo);
    // Card levels count from 1, and the top level needs an icon too.
    for (int level = 1; level <= Consts::MaxCardLevel; ++level)
        expectSprite(GameDic::tr(Dic::rank_icon), level);
}

} // namespace
