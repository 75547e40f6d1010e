#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class CardMain;
class Widget;

/// The drawer that slides out beside the selected card of the collection, with Use, Info and Upgrade.
class CardInfo final : public Component {
public:
    void Show(CardMain& myCard);
    void Hide();

    void BtnUse_Clicked();
    void BtnInfo_Clicked();
    void BtnUpgrade_Clicked();

    /// Null while the drawer is hidden.
    Ref<CardMain> MyCard;
    /// The player wants the card in the deck, and has yet to choose its slot.
    Signal<> UseRequested;
    Signal<> Closed;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void SlideIn(SceneObject& button, float seconds) const;

    Ref<Widget> _panel;
    Ref<SceneObject> btnInfo, btnUpgrade, btnUse;
    float SpeedMlt = 1, AmntMlt = 1;
    Curve curvButtons;
    float _startTime = 0;
};
