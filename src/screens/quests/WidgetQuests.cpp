/*
 * Lists the current quest of each category, with category 0 fixed apart as the main quest and the
 * others sorted beneath it. Awake clones a row for each side category, and every refresh fills the
 * rows, sorts them and gives them new places. A claim in any row triggers the same refresh, so
 * rows then glide to their new order.
 */
#include "screens/quests/WidgetQuests.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/quests/GUIQuestItem.h"
#include "services/quests/QuestManager.h"

REGISTER_COMPONENT(WidgetQuests);

void WidgetQuests::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    // Only the refresh on opening places rows at once; later ones let them glide.
    instantSorting = true;
    UpdateGUIInfo();
    instantSorting = false;
}

void WidgetQuests::UpdateGUIInfo()
{
    QuestManager::RefreshQuests();
    mainQuestItem->UpdateGUIInfo(QuestManager::currentQuests.at(0));
    // Sorting reorders questItems, so the quest is found by the row's own category and not by its
    // index.
    for (GUIQuestItem* row : questItems)
        row->UpdateGUIInfo(QuestManager::currentQuests.at(row->category));

    // Rows must be filled first, since the rank depends on their new progress and visibility.
    // Equal ranks, such as those of hidden rows, keep their order.
    std::ranges::stable_sort(questItems, {}, [](const Ref<GUIQuestItem>& row) { return row->SortValue(); });
    int rank = 0;
    for (GUIQuestItem* row : questItems) {
        row->desLocalPos = PlaceOf(rank++);
        if (instantSorting)
            row->Object().SetLocalPosition(row->desLocalPos);
    }
    scrollview->SpringTo(static_cast<float>(itemTopPos) - PlaceOf(0).y);
}

void WidgetQuests::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Field("itemTopPos", itemTopPos);
    layout.Field("itemDist", itemDist);
    layout.Link("mainQuestItem", mainQuestItem);
    layout.Link("sampleSideQuestItem", sampleSideQuestItem);
    layout.Link("scrollview", scrollview);
}

void WidgetQuests::Awake()
{
    SetUpRow(*mainQuestItem, 0);
    SetActive(sampleSideQuestItem, false);
    for (int category = 1; category < QuestManager::Categories; ++category) {
        GUIQuestItem& row = CloneOf(*sampleSideQuestItem);
        row.Object().SetName(Format("SideQuest{0}", category));
        // Placed before SetUpRow, because Initialize takes the present position as the glide
        // target.
        row.Object().SetLocalPosition(PlaceOf(category - 1));
        SetUpRow(row, category);
        questItems.emplace_back(&row);
    }
}

void WidgetQuests::SetUpRow(GUIQuestItem& row, int category)
{
    row.Initialize(category);
    Listen(row.Claimed, [this] {
        GUIFiller::UpdateClientLevel();
        UpdateGUIInfo();
    });
}

Vec3 WidgetQuests::PlaceOf(int rank) const
{
    // Counted down from the hidden sample: with a step of 50, rank 2 lies 100 below it.
    return sampleSideQuestItem->Object().LocalPosition() - kUp * static_cast<float>(rank * itemDist);
}
