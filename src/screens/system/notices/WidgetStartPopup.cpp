/*
 * Presents the active events as tabs, with a picture and the buttons that suit the chosen event's
 * Type. SetData labels the tabs, and the arrival of the pictures opens the pop-up on the first
 * event. A tab click or that arrival sets CurrentIndex and then calls ShowEvent, which keeps a
 * copy in CurrentEvent for the action buttons. Update glides the indicator towards the height
 * ShowEvent chose.
 */
#include "screens/system/notices/WidgetStartPopup.h"

#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "core/device/AndroidPlugin.h"
#include "core/settings/GameColors.h"
#include "engine/base/Text.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "screens/system/notices/GUIEventButton.h"

REGISTER_COMPONENT(WidgetStartPopup);

namespace {

// The share of the remaining distance covered per second, before it is scaled by the frame time.
constexpr float kIndicatorSpeed = 10;

} // namespace

void WidgetStartPopup::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    const std::vector<EventManager::GameEvent>& events = EventManager::Me->ActiveGameEvents;
    // Runs over the tabs, not the events: with 4 tabs and 2 events, tabs 0 and 1 get titles and
    // tabs 2 and 3 are hidden. Events beyond the last tab are not listed.
    for (int i = 0; i < std::ssize(EventButtons); ++i) {
        SetActive(EventButtons[i], i < std::ssize(events));
        EventButtons[i]->Index = i;
        if (i < std::ssize(events))
            EventButtons[i]->lblText->SetText(GUIManager::LangFix(events[i].Title));
    }
}

// Reads CurrentIndex to mark the tab, so callers set it before calling.
void WidgetStartPopup::ShowEvent(const EventManager::GameEvent& ev)
{
    CurrentEvent = ev;
    // An event without a picture leaves the background as it is.
    if (ev.Image)
        TexBackground->SetImage(*ev.Image);
    for (int i = 0; i < std::ssize(EventButtons); ++i) {
        SceneObject& tab = EventButtons[i]->Object();
        tab.Get<Button>()->SetNormalColor(i == CurrentIndex ? GameColors::ButtonToggled : GameColors::ButtonDefault);
        // Only the target is set here; Update moves the indicator there over the next frames.
        if (i == CurrentIndex)
            DesIndicatorY = tab.LocalPosition().y;
    }

    // Each Type turns on at most one of these four groups, and an unknown Type turns them all off.
    ObjOneButton->SetActive(ev.Type == "Cafe" || ev.Type == "Telegram" || ev.Type == "Website");
    lblOneButton->SetText(GUIManager::LangFix(ev.ButtonText));
    ObjUpgrade->SetActive(ev.Type == "Upgrade");
    ObjGiftCode->SetActive(ev.Type == "GiftCode");
    ObjRateUs->SetActive(ev.Type == "RateUs");
    // The event chooses only the horizontal place; the height stays as laid out.
    transButtons->SetLocalPosition({ev.ButtonPosX, transButtons->LocalPosition().y, 0});
    ZolmarDebug::Log("Showing Event : " + ev.Type);
}

void WidgetStartPopup::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("TexBackground", TexBackground);
    layout.Link("lblOneButton", lblOneButton);
    layout.Link("transButtons", transButtons);
    layout.Link("ObjOneButton", ObjOneButton);
    layout.Link("ObjGiftCode", ObjGiftCode);
    layout.Link("ObjRateUs", ObjRateUs);
    layout.Link("ObjUpgrade", ObjUpgrade);
    layout.Link("Indicator", Indicator);
    layout.Link("EventButtons", EventButtons);
    // Needs the tabs linked above, and at least one of them, or at() throws. It gives the
    // indicator a target before any event is shown.
    DesIndicatorY = EventButtons.at(0)->Object().LocalPosition().y;

    // One handler serves all three buttons, since it goes by the current event's Type and not by
    // which button was clicked.
    for (const char* button : {"btnOneButton", "btnUpgrade", "btnChannel"})
        layout.OnClick(button, &WidgetStartPopup::btnOneButton_Clicked);
    layout.OnClick("btnRedeem", &WidgetStartPopup::btnRedeem_Clicked);
    layout.OnClick("btnRateUs", &WidgetStartPopup::btnRateUs_Clicked);
    for (GUIEventButton* tab : EventButtons)
        Listen(tab->Chosen, [this](int index) { btnEvent_Clicked(index); });
    Listen(EventManager::PicturesArrived, [this](const EventManager::GameEvent& first) {
        GUIManager::ShowPopup(POPUP::StartPopup);
        // Set after the pop-up is opened and before ShowEvent, which would otherwise highlight the
        // tab of the last visit.
        CurrentIndex = 0;
        ShowEvent(first);
    });
}

void WidgetStartPopup::Update()
{
    CenteredPopup::Update();
    Vec3 position = Indicator->LocalPosition();
    // With a frame of 0.02 s the fraction is 10 * 0.02 = 0.2, so a move from 0 to 100 passes 20,
    // then 36, slowing as it nears the target.
    position.y = Lerp(position.y, DesIndicatorY, kIndicatorSpeed * Time::Delta());
    Indicator->SetLocalPosition(position);
}

void WidgetStartPopup::btnEvent_Clicked(int index)
{
    const std::vector<EventManager::GameEvent>& events = EventManager::Me->ActiveGameEvents;
    // The list may have become shorter since the tabs were labelled; a tab without an event does
    // nothing.
    if (index >= std::ssize(events))
        return;
    CurrentIndex = index;
    ShowEvent(events[index]);
}

void WidgetStartPopup::btnOneButton_Clicked()
{
    const std::string& type = CurrentEvent.Type;
    // Only the part before the first "#" is the target: "target#rest" gives "target", and text
    // without a "#" is used whole.
    const std::string target = Split(CurrentEvent.AdditionalInfo, '#')[0];
    const std::string& giftChannel = CommonDB::Consts::GiftChannel;
    // Cafe and Upgrade events name an app and Website events an address. Gift codes ignore the
    // target and follow the GiftChannel constant; a channel other than the two named here does
    // nothing.
    if (type == "Cafe" || type == "Upgrade")
        AndroidPlugin::ShowApp(target, "");
    else if (type == "Website")
        Platform::Current().OpenUrl(target);
    else if (type == "Telegram" || (type == "GiftCode" && giftChannel == "Telegram"))
        AndroidPlugin::ShowTelegramChannel();
    else if (type == "GiftCode" && giftChannel == "Instagram")
        AndroidPlugin::ShowInstagramChannel();
}

void WidgetStartPopup::btnRedeem_Clicked()
{
    // This pop-up is left before the next one opens, so that the step back does not close the gift
    // code pop-up.
    GUIManager::GoBacK();
    GUIManager::ShowPopup(POPUP::GiftCode);
}

void WidgetStartPopup::btnRateUs_Clicked()
{
    AndroidPlugin::RateUs();
    GUIManager::GoBacK();
}
