/*
 * Checks how quest progress is stored, claimed and shown. The player's progress is a string with
 * one character per category, each giving the number of the current quest in that category. Offer
 * replaces the quest table before it builds the manager, and the tests then edit the player and
 * read balances or currentQuests.
 */
#include "services/quests/QuestManager.h"

#include <string>

#include "core/database/CommonDB.h"
#include "support/LinkFixture.h"

namespace {

class QuestManagerTest : public LinkFixture {
protected:
    static QuestData Quest(int category, int no, std::string name = "Hoard", int version = 0)
    {
        QuestData quest;
        quest.Category = category;
        quest.No = no;
        quest.Name = std::move(name);
        quest.Variable = "money";
        quest.Value = 1000 + no;
        // The prize differs by category, so the gold paid shows which quest was claimed.
        quest.Prize = 7 + category;
        quest.XP = 3;
        quest.ReleaseVer = version;
        return quest;
    }

    void Offer(Table<QuestData> quests)
    {
        CommonDB::Quests = std::move(quests);
        Build("{name: Quests, QuestManager: {}}");
    }
};

TEST_F(QuestManagerTest, AClaimWritesTheNextDigitOrIsRefusedWhole)
{
    Offer({Quest(3, 0), Quest(0, 9), Quest(0, 35), Quest(0, 78), Quest(0, 79)});
    // A claim needs an offered quest whose number matches the category's character. "12" is padded
    // with 0 up to category 3 and becomes "1201". After 9 comes a, and after z comes A. The
    // unreadable "?" counts as 0, and "|" is the last digit, so it cannot advance.
    const struct {
        std::string before;
        int category, questNo;
        std::string after;
    } cases[] = {
        {"12", 3, 0, "1201"}, {"9", 0, 9, "a"}, {"z", 0, 35, "A"}, {"~", 0, 78, "|"}, {"000?", 3, 0, "0001"},
        {"|", 0, 79, "|"},    {"z", 0, 9, "z"}, {"", 1, 0, ""},    {"", 4, 0, ""},    {"", -1, 0, ""},
    };
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.before + " to " + claim.after);
        player.quests = claim.before;
        player.gold = player.xp = 0;
        QuestManager::Claim(claim.category, claim.questNo);
        // The repeated claim names a quest that is no longer current, so it must not pay twice.
        QuestManager::Claim(claim.category, claim.questNo);

        const bool isPaid = claim.after != claim.before;
        EXPECT_EQ(player.quests, claim.after);
        EXPECT_EQ(player.gold, isPaid ? 7 + claim.category : 0);
        EXPECT_EQ(player.xp, isPaid ? 3 : 0);
    }
}

TEST_F(QuestManagerTest, AMainQuestBorrowsAGoalEvenFromAQuestThatIsNotReleasedYet)
{
    // REF_1_5 points to category 1, quest 5. The goal of 1,005 and the name come from there, but
    // the prize of 7 stays the main quest's own.
    Offer({Quest(0, 0, "REF_1_5"), Quest(0, 1, "REF_1_6"), Quest(1, 5, "Fortune", Game::Version + 1)});
    player.quests = "05";
    player.money = 1004;
    player.UpdateMongoClient();
    EXPECT_FALSE(QuestManager::AnyQuestIsFinished());
    EXPECT_EQ(QuestManager::currentQuests[0]->Name, "Fortune");
    EXPECT_EQ(QuestManager::currentQuests[0]->Prize, 7);
    EXPECT_EQ(QuestManager::currentQuests[1], nullptr);
    player.money = 1005;
    player.UpdateMongoClient();
    EXPECT_TRUE(QuestManager::AnyQuestIsFinished());

    // REF_1_6 points to a quest that is not in the table, so the main quest keeps its own name.
    player.quests = "1";
    QuestManager::RefreshQuests();
    EXPECT_EQ(QuestManager::currentQuests[0]->Name, "REF_1_6");
}

} // namespace
