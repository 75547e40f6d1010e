#pragma once

#include <vector>

#include "gui/navigation/CenteredPopup.h"

class GUIRotScaleOpacAdvanced;
class Label;

/// A choice of game modes. There are two of these pop-ups, online and single-player, each with its own buttons.
class WidgetOperations final : public CenteredPopup {
public:
    /// Renews the daily challenge when it is due, and says whether it can be played (or, if asked, is yet to be begun).
    static bool DailyChallengeNotif(bool onlyLevel1);

    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;

    /// If this pop-up has that button, it closes the pop-up and then starts the mode.
    void Offer(Binder& layout, std::string_view buttonName, Action startMode);

    Ref<Label> lblDailyRemainingTime;
    Ref<SceneObject> objNotifChallenge;
    std::vector<Ref<GUIRotScaleOpacAdvanced>> mainButtons;
    /// Seconds before the first button comes in, and between one and the next.
    float delay = 0.2f, interval = 0.2f;
};
