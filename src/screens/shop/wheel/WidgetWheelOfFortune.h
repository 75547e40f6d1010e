#pragma once

#include <vector>

#include "gui/navigation/CenteredPopup.h"

class AudioSource;
class Button;
class WheelSectionContainer;

/// A video buys one spin. The prize is drawn as the wheel starts, and paid when it comes to rest on it.
class WidgetWheelOfFortune final : public CenteredPopup {
public:
    enum class STAGE { ReadyToView, ReadyToSpin, Spinning, WheelSpinned };

    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void AdShowedSuccessfullty();

    /// The section that a spin wins. A device's first spin, and then one in forty, wins the jackpot: section 0.
    static int DrawPrize();

    STAGE Stage = STAGE::ReadyToView;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void BtnMain_Clicked();
    void ShowAD();
    void SpinTheWheel();
    void Turn();
    void EndSpin();

    Ref<Button> btnMain;
    Ref<SceneObject> objWinPrize, objComebakLater, objView, objSpin, objOK, effMainButton;
    Ref<SceneObject> objPrizeParticle, tranCollectibles, Spinner, Pointer;
    std::vector<Ref<WheelSectionContainer>> WheelSections;
    /// The jackpot until the wheel stops, and then what was won.
    Ref<WheelSectionContainer> Showcase;
    Ref<AudioSource> audSpinning;
    Ref<Widget> backLamps;
    Curve curvLampBlink;

    /// The degrees still to turn, as a negative number.
    float RemainingAngle = 0;
    /// Counts down to the next tick.
    float SoundInterval = 0;
    int PrizeID = 0;
    /// On the game clock.
    int LastTimeWheelSpin = 0;
};
