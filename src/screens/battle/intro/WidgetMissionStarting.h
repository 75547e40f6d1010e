#pragma once

#include "gui/navigation/SlidingScreen.h"
#include "screens/battle/NameAndFace.h"

class AudioSource;
class GUIMissionActionStarting;
class Label;

/// Presents both commanders before a battle, and holds the start banner that follows once both are ready.
class WidgetMissionStarting final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;

private:
    void Bind(Binder& layout) override;

    void WaitForBothSides();
    void ShowStartBanner();

    NameAndFace _player, _opponent;
    Ref<Label> lblPlayerTrophy, lblOppTrophy, lblPlayerWtTrophy, lblOppWtTrophy;
    Ref<SceneObject> lblWaiting4Opponent;
    Ref<GUIMissionActionStarting> _banner;
    Ref<AudioSource> audMain;
};
