/*
 * Declares the event pop-up, whose tabs, current event and sliding indicator are kept in step
 * through ShowEvent.
 */
#pragma once

#include <vector>

#include "core/EventManager.h"
#include "gui/navigation/CenteredPopup.h"

class GUIEventButton;
class Label;
class TextureWidget;

/// The news at start-up: a tab, a picture and an action for each event.
class WidgetStartPopup final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;
    void ShowEvent(const EventManager::GameEvent& ev);

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void btnEvent_Clicked(int index);
    void btnOneButton_Clicked();
    void btnRedeem_Clicked();
    void btnRateUs_Clicked();

    Ref<TextureWidget> TexBackground;
    Ref<Label> lblOneButton;
    Ref<SceneObject> transButtons, ObjOneButton, ObjGiftCode, ObjRateUs, ObjUpgrade, Indicator;
    std::vector<Ref<GUIEventButton>> EventButtons;

    // A copy, so the buttons keep acting on the event that was shown even if the manager's list
    // changes.
    EventManager::GameEvent CurrentEvent;
    int CurrentIndex = 0;
    // The height, in local coordinates, that Update moves the indicator towards.
    float DesIndicatorY = 0;
};
