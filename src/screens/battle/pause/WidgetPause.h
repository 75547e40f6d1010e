#pragma once

#include "gui/navigation/SlidingScreen.h"

class Button;

/// Stops game time for as long as it is up, and offers to resume, restart or leave the battle.
class WidgetPause final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;

    void btnResume_Clicked();
    void btnRestart_Clicked();
    void btnExit_Clicked();

    Ref<Button> btnRestart;
};
