#pragma once

#include <vector>

#include "core/database/Enumerations.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CardInfo;
class CardMain;
class ScrollView;

/// The scrolling list of all the game's cards. The cards after the selected one make room for its drawer.
class CardCollection final : public Component {
public:
    /// Returns to the start; the next list is dealt card by card.
    void Rewind();
    /// `All` lists the owned cards first. A unit type lists them by number, and scrolls to the first of that type.
    void SetFilter(UnitType unitType);
    void HideCards();
    void RefreshCards();

    /// Opens the drawer of that card, if it is listed.
    void ShowCardInfo(int uid);
    void SnipTo(float xPos);

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    Routine InitCards();
    Routine Deal();
    void ScrollToFilter();
    static void ShowCard(CardMain& card, int uid);

    Ref<ScrollView> scrollView;
    Ref<CardInfo> myCardInfo;
    Ref<SceneObject> transMostLeftPos;
    Vec3 initPos{0};
    int itemDistant = 0;
    float _drawerWidth = 0;

    std::vector<Ref<CardMain>> StoreCards;
    UnitType _myUnitType = UnitType::All, _myUnitTypeOld = UnitType::All;
    bool _initComplete = false;
};
