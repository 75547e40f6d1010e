/*
 * Shows one category's current quest and pays it out when claimed. UpdateGUIInfo fills the row and
 * stores the progress from which the buttons and the sort rank follow. A claim runs in two stages:
 * the tap starts the effects and locks the row, and ClaimInvoke pays after a delay and emits
 * Claimed so that the list can refresh. Meanwhile Update keeps gliding the row toward the place
 * that its owner sets.
 */
#include "screens/quests/GUIQuestItem.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/GUIManager.h"
#include "gui/collectables/GUICollectables.h"
#include "gui/motion/Placing.h"
#include "services/quests/QuestManager.h"

REGISTER_COMPONENT(GUIQuestItem);

namespace {

// The first two are prefixes: what follows them names the chest row or the rarity.
constexpr std::string_view kChestGoal = "chest_opened_", kCardGoal = "unit_level_", kRatingGoal = "rate_us";
/// The seconds that the gold needs to reach its counter.
constexpr float kClaimDelay = 0.85f;
constexpr float kGlideSpeed = 10;

// Smaller ranks come first. Category 3, quest 7 at half progress ranks -5000 + 300 + 7 = -4693;
// once complete it ranks -10000 - 10000 + 307 = -19693, since completion earns the weight a second
// time.
constexpr int kHiddenRank = 100000, kProgressWeight = -10000, kCategoryWeight = 100;
/// Keeps the rank of a goal that has been passed many times over within an int.
constexpr float kFarthestProgress = 100000;

// Fills in the target value and, for chest and card goals, a name taken from the end of the goal.
// "chest_opened_3" looks up chest row 3; a suffix that is no number or has no row leaves the name
// empty.
std::string Describe(const QuestData& quest)
{
    const std::string_view goal = quest.Variable;
    if (goal.starts_with(kChestGoal)) {
        const std::optional<int> chest = ParseInt(goal.substr(kChestGoal.size()));
        const bool isKnown = chest && CommonDB::Chests.HasRow(*chest);
        return Format(quest.Description, quest.Value, isKnown ? CommonDB::Chests[*chest].Name : std::string());
    }
    if (goal.starts_with(kCardGoal))
        return Format(quest.Description, quest.Value, CommonDB::RarityToStr(goal.substr(kCardGoal.size())));
    return Format(quest.Description, quest.Value);
}

std::string ProgressText(const QuestData& quest, int reached)
{
    const std::string& goal = quest.Variable;
    // These goals are either done or not, so a count would tell the player nothing.
    const bool isOneStep =
        goal == "tut_steps" || goal == "profile_name" || goal == "profile_avatar" || goal == kRatingGoal;
    if (!isOneStep)
        return Format("{0:N0} / {1:N0}", reached, quest.Value);
    return GameDic::tr(quest.Value > 0 && reached >= quest.Value ? Dic::completed : Dic::not_completed);
}

} // namespace

void GUIQuestItem::Initialize(int cat)
{
    category = cat;
    // The present position becomes the glide target, so a row must be placed before it is
    // initialized.
    desLocalPos = Object().LocalPosition();
    SetActive(btnClaim, true);
    btnClaim->SetInteractable(false);
    SetActive(btnGo, false);
    objClaimButtonEffect->SetActive(false);
    objClaimEffect->SetActive(false);
    Object().SetActive(true);
}

void GUIQuestItem::UpdateGUIInfo(const QuestData* quest)
{
    // A refresh during the claim must not replace the quest, because ClaimInvoke still needs its
    // number.
    if (_claiming)
        return;
    Object().SetActive(quest != nullptr);
    if (!quest)
        return;

    // Kept without ownership and read again on a tap, so the quest data has to outlive its use
    // here.
    _questData = quest;
    questNo = quest->No;
    iconMain->SetSpriteName(Format("icon Quest {0}", quest->SprNo));
    lblName->SetText(quest->Name);
    lblDescription->SetText(Describe(*quest));
    lblReward->SetText(Format("+{0:N0}", quest->Prize));

    const int reached = quest->CurrentValue();
    lblProgress->SetText(ProgressText(*quest, reached));
    // A quest without a positive target counts as complete, which also avoids dividing by zero.
    progress = quest->Value > 0 ? static_cast<float>(reached) / static_cast<float>(quest->Value) : 1;
    prgMain->SetValue(progress);
    ShowButtons();
}

int GUIQuestItem::SortValue() const
{
    if (!Object().ActiveSelf())
        return kHiddenRank;
    // Clamping comes before rounding: the largest product is -1,000,000,000, which still fits an
    // int.
    const float weighted = std::clamp(progress, 0.0f, kFarthestProgress) * kProgressWeight;
    return (progress >= 1 ? kProgressWeight : 0) + RoundToInt(weighted) + category * kCategoryWeight + questNo;
}

void GUIQuestItem::Bind(Binder& layout)
{
    layout.Link("lblName", lblName);
    layout.Link("lblDescription", lblDescription);
    layout.Link("lblReward", lblReward);
    layout.Link("lblProgress", lblProgress);
    layout.Link("iconMain", iconMain);
    layout.Link("prgMain", prgMain);
    layout.Link("btnClaim", btnClaim);
    layout.Link("btnGo", btnGo);
    layout.Link("objClaimButtonEffect", objClaimButtonEffect);
    layout.Link("objClaimEffect", objClaimEffect);
    layout.OnClick("btnClaim", &GUIQuestItem::btnClaim_Clicked);
    layout.OnClick("btnGo", &GUIQuestItem::btnGo_Clicked);
}

void GUIQuestItem::Update()
{
    MoveToward(Object(), desLocalPos, Time::Delta() * kGlideSpeed);
}

void GUIQuestItem::ShowButtons()
{
    const bool isDone = progress >= 1;
    // An unfinished rating quest offers the way to the rating popup in place of the claim button.
    // Other unfinished quests keep a claim button that cannot be pressed.
    const bool leadsToRating = !isDone && _questData->Variable == kRatingGoal;
    SetActive(btnClaim, !leadsToRating);
    btnClaim->SetInteractable(isDone);
    objClaimButtonEffect->SetActive(isDone);
    SetActive(btnGo, leadsToRating);
}

void GUIQuestItem::btnClaim_Clicked()
{
    // Sets the flag and tests its old value in one step, so a second tap during the delay does
    // nothing.
    if (std::exchange(_claiming, true))
        return;
    btnClaim->SetInteractable(false);
    objClaimEffect->SetActive(true);
    Audio::PlayInterfaceSound("quest-done");
    GUICollectables::ShowGold(btnClaim->Object().Position(), _questData->Prize);
    Invoke(kClaimDelay, [this] { ClaimInvoke(); });
}

void GUIQuestItem::ClaimInvoke()
{
    // Cleared before Claimed is emitted, because the listener refreshes the rows and UpdateGUIInfo
    // would skip one that is still claiming.
    _claiming = false;
    objClaimEffect->SetActive(false);
    QuestManager::Claim(category, questNo);
    Claimed.emit();
}

void GUIQuestItem::btnGo_Clicked()
{
    GUIManager::GoBacK();
    GUIManager::ShowPopup(POPUP::RateUs);
}
