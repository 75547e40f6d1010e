#pragma once

#include "gui/navigation/SlidingScreen.h"

class GUITypeWrite;

/// The caption over the tutorial's opening flight, which it ends by landing that camera on the battle's.
class WidgetMissionStartingTutorial final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;
    void Start() override;

    // The events of the cut-scene's clip.
    void ShowDesc1();
    void StartTutorial();

    Routine finalCamMovement();

    Ref<GUITypeWrite> lblDescription1;
};
