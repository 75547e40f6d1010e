/*
 * Opens a drawer on one card at a time and animates both while it is open. Show takes the card and
 * restarts the clock, Update derives the fade and the slide of the buttons from that clock, and
 * Hide puts the card back as it was. MyCard is null while the drawer is closed, and CardCollection
 * reads it to decide which cards make room.
 */
#include "screens/cards/CardInfo.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "gui/cards/CardMain.h"
#include "gui/motion/Placing.h"
#include "screens/cards/upgrade/WidgetCardUpgrade.h"

REGISTER_COMPONENT(CardInfo);

namespace {

constexpr float kButtonsStartX = 100;
/// Seconds by which each button follows the one above it.
constexpr float kButtonLag = 0.1f;
constexpr float kDistanceFromCard = 5;
constexpr float kBreath = 0.05f;
/// Degrees a second.
constexpr float kSpinnerSpeed = 2;

} // namespace

void CardInfo::Show(CardMain& myCard)
{
    // Gives the previous card its scale and depth back before MyCard is replaced. Closed is
    // therefore sent on each opening too.
    Hide();
    MyCard = &myCard;
    _startTime = Time::Now();
    myCard.BringToFront();
    // Run once before the drawer appears, so that its first frame does not show the buttons where
    // the last opening left them.
    Update();
    Object().SetActive(true);
}

void CardInfo::Hide()
{
    if (MyCard) {
        MyCard->iconMain->Object().SetLocalScale(1);
        MyCard->SendToBack();
    }
    // Cleared before Closed is sent, so that a listener finds no card selected.
    MyCard = nullptr;
    Object().SetActive(false);
    Closed.emit();
}

void CardInfo::BtnUse_Clicked()
{
    if (MyCard)
        UseRequested.emit();
}

void CardInfo::BtnInfo_Clicked()
{
    if (MyCard)
        WidgetCardUpgrade::ShowInfo(MyCard->UID);
}

void CardInfo::BtnUpgrade_Clicked()
{
    if (MyCard)
        WidgetCardUpgrade::OfferUpgrade(MyCard->UID);
}

void CardInfo::Bind(Binder& layout)
{
    layout.Sibling(_panel);
    layout.Link("btnUse", btnUse);
    layout.Link("btnInfo", btnInfo);
    layout.Link("btnUpgrade", btnUpgrade);
    layout.Field("SpeedMlt", SpeedMlt);
    layout.Field("AmntMlt", AmntMlt);
    layout.Field("curvButtons", curvButtons);
    layout.OnClick("btnUse", &CardInfo::BtnUse_Clicked);
    layout.OnClick("btnInfo", &CardInfo::BtnInfo_Clicked);
    layout.OnClick("btnUpgrade", &CardInfo::BtnUpgrade_Clicked);
}

void CardInfo::Update()
{
    const float seconds = Time::Now() - _startTime;
    _panel->SetAlpha(SpeedMlt * seconds);
    SlideIn(*btnUse, seconds);
    // For the first 0.1 seconds this time is negative, and the curve is read before its start.
    SlideIn(*btnInfo, seconds - kButtonLag);
    SlideIn(*btnUpgrade, seconds - 2 * kButtonLag);
    if (!MyCard)
        return;

    // Followed in each frame, since the card may still be sliding back from making room for
    // another.
    Object().SetLocalPosition(MyCard->Object().LocalPosition() + kForward * kDistanceFromCard);
    // The icon swings between 0.95 and 1.05 of its size about every 6.3 seconds. Hide sets it back
    // to 1.
    MyCard->iconMain->Object().SetLocalScale(1 + kBreath * std::sin(Time::Now()));
    MyCard->iconSpinner->Object().Rotate(kForward * kSpinnerSpeed * Time::Delta());
}

void CardInfo::SlideIn(SceneObject& button, float seconds) const
{
    // With an AmntMlt of 100, a button starts at 100 where the curve gives 0 and arrives at 0
    // where it gives 1.
    SetLocalX(button, kButtonsStartX - AmntMlt * curvButtons(SpeedMlt * seconds));
}
