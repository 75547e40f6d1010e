#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "gui/navigation/CenteredPopup.h"

class Button;
class CardMain;
class ScrollView;

/// Lets the player pick one of their cards to ask the guild for.
class WidgetRequestCard final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

    /// `position` is the card's place in the list.
    static void SelectCard(int uid, Vec3 position);

private:
    void Bind(Binder& layout) override;

    void btnOk_Clicked();

    void CreateCards();

    Ref<SceneObject> Indicator, _grid;
    Ref<ScrollView> scrollView;
    Ref<Button> btnOk;
    /// By card id; null for a row of the database that is no playable card.
    std::vector<Ref<CardMain>> Cards;
    int RequestCardUID = -1;
};
