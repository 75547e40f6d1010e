#pragma once

#include "core/database/Enumerations.h"
#include "engine/scene/Component.h"

/// The wait for a rewarded video. It gives each configured network its turn, and plays the first video that loads.
class GUILoadingAd final : public Component {
public:
    /// The one that the navigator holds; null without an interface.
    static GUILoadingAd* Find();

    void Show();
    void Hide();

private:
    void Update() override;

    /// Begins the next network's turn.
    void CheckADSystems();
    void StartShowingAd();
    void GiveUp();

    int MaxADSystems = 0, CheckedADSystems = 0;
    /// The game time at which the current turn began.
    float ShowTime = 0;
    ADSystem CurAdSystem = ADSystem::None;
};
