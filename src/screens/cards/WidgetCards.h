#pragma once

#include <vector>

#include "core/database/Enumerations.h"
#include "gui/navigation/SlidingScreen.h"

class Button;
class CardCollection;
class CardInfo;
class DeckRow;
class GUIDeckButton;
class Label;

/// The card screen: the collection with its filters above, and the battle deck that is edited from it below.
class WidgetCards final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void Hide() override;

    /// Shows the levels and parts that the profile now holds.
    void RefreshCards();
    /// Selects the rifle squad for the menu tutorial.
    void btnTutorialCard_clicked();

    Ref<CardInfo> myCardInfo;

private:
    struct Filter {
        Ref<Button> button;
        UnitType unitType;
    };

    void Bind(Binder& layout) override;
    void Update() override;

    void BindFilter(Binder& layout, std::string_view buttonName, UnitType unitType);
    void btnSection_Clicked(UnitType unitType);
    void PrepareDeckTags() const;
    void PutSelectedCard(int slot);
    void FadeForSlotChoice();
    void SlideDeckDecorations();

    Ref<CardCollection> scrollArea;
    Ref<DeckRow> deckArea;
    std::vector<Filter> _filters;
    Ref<Widget> pnlUseCardFade;
    Ref<Label> lblDeckName;
    Ref<SceneObject> objSingleDeckButton, objMultiDeckButton;
    std::vector<Ref<GUIDeckButton>> deckButtons;
    Ref<SceneObject> transChains, sprDeckSliderLeft, sprDeckSliderRight;
    /// Seconds.
    float bottomDeckDelay = 0;
};
