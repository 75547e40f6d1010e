#pragma once

#include <vector>

#include "gui/navigation/CenteredPopup.h"

class GUIQuestItem;
class ScrollView;

/// The main quest, and under it the current quest of every other category, those to claim first.
class WidgetQuests final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void SetUpRow(GUIQuestItem& row, int category);
    Vec3 PlaceOf(int rank) const;

    Ref<GUIQuestItem> mainQuestItem, sampleSideQuestItem;
    std::vector<Ref<GUIQuestItem>> questItems;
    Ref<ScrollView> scrollview;
    /// The height in the view at which the first row rests, and the step from row to row.
    int itemTopPos = 150, itemDist = 50;
    /// Rows jump to their places, and do not glide.
    bool instantSorting = false;
};
