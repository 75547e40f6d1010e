/*
 * Turns each category's digit in the profile into a row of the quest table, and a claimed row into
 * gold and experience. RefreshQuests fills the shared currentQuests, and both AnyQuestIsFinished
 * and Claim call it first, so they work from the digits as they are now. Awake must have sized
 * that list from the database before; while it is empty, nothing counts as finished and each claim
 * is refused.
 */
#include "services/quests/QuestManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/profile/BaseMath.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(QuestManager);

namespace {

constexpr int kMainCategory = 0;
constexpr int kAnyVersion = std::numeric_limits<int>::max();

// Returns a pointer into the table itself, so a change made through it lasts beyond the call.
QuestData* FindQuest(int category, int no, int version)
{
    const auto found = std::ranges::find_if(CommonDB::Quests, [=](const QuestData& quest) {
        return quest.ReleaseVer <= version && quest.Category == category && quest.No == no;
    });
    return found == CommonDB::Quests.end() ? nullptr : &*found;
}

/// A main quest named "REF_2_4" borrows the goal of quest 4 of category 2, and keeps its own prize.
void ResolveReference(QuestData& quest)
{
    const std::vector<std::string> parts = Split(quest.Name, '_');
    if (parts.size() < 3 || parts[0] != "REF")
        return;
    const std::optional<int> category = ParseInt(parts[1]), no = ParseInt(parts[2]);
    const QuestData* goal = category && no ? FindQuest(*category, *no, kAnyVersion) : nullptr;
    if (!goal)
        return;
    // Taking over the name also ends the reference: at the next refresh the row no longer begins
    // with REF, unless the goal's own name does.
    quest.Name = goal->Name;
    quest.Description = goal->Description;
    quest.Variable = goal->Variable;
    quest.Value = goal->Value;
}

} // namespace

void QuestManager::RefreshQuests()
{
    for (int category = 0; category < std::ssize(currentQuests); ++category) {
        // A quest released after this version is not found, which leaves null for the category.
        QuestData* quest = FindQuest(category, LatestQuestNo(category), Game::Version);
        if (quest && category == kMainCategory)
            ResolveReference(*quest);
        currentQuests[category] = quest;
    }
}

int QuestManager::LatestQuestNo(int category)
{
    const std::string& digits = Game::Client.quests;
    // A profile text shorter than the category list is normal: with "35", category 2 has quest 0.
    if (category < 0 || category >= std::ssize(digits))
        return 0;
    return static_cast<int>(BaseMath::Base2Dec(digits.substr(category, 1), BaseMath::Base80));
}

bool QuestManager::AnyQuestIsFinished()
{
    RefreshQuests();
    return std::ranges::any_of(currentQuests, [](const QuestData* quest) { return quest && quest->IsFinished(); });
}

void QuestManager::Claim(int category, int questNo)
{
    // Refreshing first keeps a repeated claim from paying twice, since the digit has moved on by
    // then and the numbers differ.
    RefreshQuests();
    const QuestData* quest = category >= 0 && category < std::ssize(currentQuests) ? currentQuests[category] : nullptr;
    if (!quest || quest->No != questNo || questNo + 1 >= std::ssize(BaseMath::Base80))
        return;

    GameClient& player = Game::Client;
    // Makes sure there is a character to replace: for category 2, "3" becomes "300" before its
    // last digit is overwritten.
    if (std::ssize(player.quests) <= category)
        player.quests.resize(category + 1, '0');
    player.quests.replace(category, 1, BaseMath::Dec2Base(questNo + 1, BaseMath::Base80));
    player.gold += quest->Prize;
    player.xp += quest->XP;
    ZolmarAnalytics::AddTag(TAGS::quests_no, 1);
    PacketManager::ClientUpdate({"xp", "gold", "quests"});
}

void QuestManager::Awake()
{
    Me = this;
    Categories = 1;
    // Categories is one more than the highest in use, so categories 0 and 3 alone give 4 entries.
    for (const QuestData& quest : CommonDB::Quests)
        Categories = std::max(Categories, quest.Category + 1);
    currentQuests.assign(Categories, nullptr);
}

void QuestManager::OnDestroy()
{
    currentQuests.clear();
}
