/*
 * Switches the menu between sections, sub-sections and pop-ups, which may lie on top of one
 * another. What is current is shared static state, and the static calls that look up records do
 * nothing until `Init` has set `Me`. `Bind` fills the three lists of records, and `Start` then
 * clears the screens and opens the first section. From there on a call finds its record by enum
 * value, shows the widget and makes the record current.
 */
#include "gui/GUIManager.h"

#include <algorithm>
#include <string>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/language/GameDic.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"
#include "gui/cards/CardMain.h"
#include "gui/messages/WidgetToast.h"
#include "gui/topbar/GUITopContainer.h"

REGISTER_COMPONENT(GUIManager);

namespace {

/// The depths that one pop-up may use for itself.
constexpr int kPopupDepth = 100;

template <class Record, class Value>
void LinkRegistry(Binder& layout, std::string_view holder, std::vector<Ref<Record>>& records, Value Record::*value)
{
    layout.Link(holder, records);
    // Sorted by enum value, so the order in the layout does not matter to `front()` or to which
    // pop-up `ClosePopup` shows last.
    std::ranges::stable_sort(records, {}, [value](const Ref<Record>& record) { return *record.*value; });
}

float HideDuration(const MenuWidget& screen)
{
    return 1 / screen.AnimationTimeMultiplyer;
}

bool ShopNeedsConsent()
{
    // Outside the World region the tag is not read. Any value but -1 lets the shop open.
    return GameDic::Store.Region == MarketRegion::World && ZolmarAnalytics::GetTag(TAGS::gdpr_consent, -1) == -1;
}

/// A section that was left while still coming in ignores a show until that is over, which would leave the screen empty.
Routine KeepShowing(Ref<SectionStruct> record, std::string data)
{
    // Stops once another section is current, so it cannot bring back one that was left. `data` is
    // a copy, since the caller's view may be gone by the next frame.
    while (GUIManager::CurrentSection.Get() == record.Get() && record->SectionWidget->IsLeaving()) {
        record->SectionWidget->Show(0, data);
        co_await NextFrame{};
    }
}

} // namespace

// The static pointers may still hold records of an earlier manager, so each new one clears them.
void GUIManager::Init(GUIManager& self)
{
    Me = &self;
    CurrentSection = nullptr;
    CurrentSubSection = nullptr;
    CurrentPopup = nullptr;
    PrevSection = SECTION::None;
    SetActive(self.SampleCard, false);
    SetActive(self.OpeningChestEffect, false);
    SetActive(self.StartDailyChallengeEffect, false);
}

void GUIManager::GoToSection(SECTION section, std::string_view additionalData)
{
    if (!Me || Me->SectionStructs.empty() || (CurrentSection && CurrentSection->Section == section))
        return;

    GoToSubSection(SUBSECTION::None);
    PrevSection = SectionNow();
    for (SectionStruct* record : Me->SectionStructs) {
        if (record->Section != section)
            record->SectionWidget->Hide();
    }

    // The first time there is no section to leave, so the first record stands in to give a
    // duration below.
    if (!CurrentSection)
        CurrentSection = Me->SectionStructs.front();
    for (SectionStruct* record : Me->SectionStructs) {
        if (record->Section != section)
            continue;
        // The duration is that of the section being left, so it must be read before
        // `CurrentSection` moves on.
        record->SectionWidget->Show(HideDuration(*CurrentSection->SectionWidget), additionalData);
        CurrentSection = record;
        if (record->SectionWidget->IsLeaving())
            Me->StartCoroutine(KeepShowing(record, std::string(additionalData)));
    }
    Me->TopWidget->ShowBackButton(CurrentSection->Section != SECTION::Home);
}

void GUIManager::GoToSubSection(SUBSECTION subSection, std::string_view serializedData)
{
    if (!Me)
        return;
    // Read before the pointer is cleared: with nothing open, the new one is shown with 0 in place
    // of a duration.
    const bool hadOne = CurrentSubSection;
    for (SubSectionStruct* record : Me->SubSectionStructs)
        record->SubSectionWidget->Hide();

    CurrentSubSection = nullptr;
    for (SubSectionStruct* record : Me->SubSectionStructs) {
        if (record->SubSection != subSection)
            continue;
        CurrentSubSection = record;
        record->SubSectionWidget->Show(hadOne ? HideDuration(*record->SubSectionWidget) : 0, serializedData);
    }
}

// No other pop-up is hidden here; the new one goes in front. While consent is missing, the shop's
// own data is dropped and the privacy policy opens with "shop" instead.
void GUIManager::ShowPopup(POPUP popupMessage, std::string_view serializedData)
{
    if (!Me)
        return;
    if (popupMessage == POPUP::Shop && ShopNeedsConsent()) {
        popupMessage = POPUP::PrivacyPolicy;
        serializedData = "shop";
    }

    for (PopupStruct* record : Me->PopupStructs) {
        if (record->Popup != popupMessage)
            continue;
        CurrentPopup = record;
        Me->BringToFront(*record);
        record->Object().SetActive(true);
        record->PopupWidget->Show(0, serializedData);
    }
}

void GUIManager::GoBacK()
{
    // What is nearest goes first: an open pop-up, then the exit question at Home, then the
    // section's own `BackSection`. A section without one stays. While an effect runs, the call is
    // ignored.
    if (!Me || Me->IsEffectRunning())
        return;

    if (PopupNow() != POPUP::None)
        Me->ClosePopup(*CurrentPopup);
    else if (SectionNow() == SECTION::Home)
        ShowPopup(POPUP::Exit);
    else if (CurrentSection && CurrentSection->BackSection != SECTION::None)
        GoToSection(CurrentSection->BackSection);
}

// Hides the current pop-up alone; others that are open below it are left as they are.
void GUIManager::HideAllPopups()
{
    if (PopupNow() != POPUP::None)
        CurrentPopup->PopupWidget->Hide();
}

SECTION GUIManager::SectionNow()
{
    return CurrentSection ? CurrentSection->Section : SECTION::None;
}

// `CurrentPopup` still points at a pop-up after it closes, so `IsOpen` has the last word.
POPUP GUIManager::PopupNow()
{
    return CurrentPopup && CurrentPopup->IsOpen() ? CurrentPopup->Popup : POPUP::None;
}

void GUIManager::Bind(Binder& layout)
{
    LinkRegistry(layout, "Sections", SectionStructs, &SectionStruct::Section);
    LinkRegistry(layout, "SubSections", SubSectionStructs, &SubSectionStruct::SubSection);
    LinkRegistry(layout, "Popups", PopupStructs, &PopupStruct::Popup);
    layout.Link("SampleCard", SampleCard);
    layout.Link("TopWidget", TopWidget);
    layout.Link("ToastScreen", ToastScreen);
    layout.LinkIfPresent("OpeningChestEffect", OpeningChestEffect);
    layout.LinkIfPresent("StartDailyChallengeEffect", StartDailyChallengeEffect);
    layout.LinkIfPresent("friendBattleInvitation", friendBattleInvitation);
    layout.LinkIfPresent("FreeTouch", FreeTouch);
    layout.LinkIfPresent("LoadingAd", LoadingAd);
    layout.LinkIfPresent("MissionIncomingMessage", MissionIncomingMessage);
}

void GUIManager::Start()
{
    HideEveryScreen();
    GoToSection(SECTION::SplashScreen);
    Started.emit();
}

/// A new screen counts as shown, and takes data only after it has been hidden once.
void GUIManager::HideEveryScreen()
{
    std::vector<MenuWidget*> screens;
    for (SectionStruct* record : SectionStructs)
        screens.push_back(record->SectionWidget);
    for (SubSectionStruct* record : SubSectionStructs)
        screens.push_back(record->SubSectionWidget);
    for (PopupStruct* record : PopupStructs)
        screens.push_back(record->PopupWidget);

    for (MenuWidget* screen : screens)
        SetActive(screen, false);
    for (MenuWidget* screen : screens) {
        SetActive(screen, true);
        // The splash screen is left shown, as `Start` opens it next. A screen without a section
        // record is hidden like the other sections.
        const SectionStruct* section = screen->Object().Get<SectionStruct>();
        if (!section || section->Section != SECTION::SplashScreen)
            screen->Hide();
    }
}

bool GUIManager::IsEffectRunning() const
{
    const auto isRunning = [](const SceneObject* effect) { return effect && effect->ActiveInHierarchy(); };
    return isRunning(OpeningChestEffect) || isRunning(StartDailyChallengeEffect);
}

void GUIManager::ClosePopup(const PopupStruct& popup)
{
    popup.PopupWidget->Hide();
    if (popup.BackPopup != POPUP::None) {
        ShowPopup(popup.BackPopup);
        return;
    }

    // `ShowPopup` raises each in turn, so the one with the highest enum value ends up current. It
    // stays current when the closed one is raised last, because `BringToFront` does not touch
    // `CurrentPopup`.
    for (PopupStruct* other : PopupStructs) {
        // One that is still fading out has been closed, and must not come back.
        if (other != &popup && other->IsOpen() && !other->PopupWidget->IsLeaving())
            ShowPopup(other->Popup);
    }
    // It fades in front of them, where it swallows the second half of a double tap.
    BringToFront(popup);
}

// Numbers the panels beside the pop-up, and its own, anew in the order of the children. With A, B
// and C, raising A gives B 100, C 200 and A 300.
void GUIManager::BringToFront(const PopupStruct& popup)
{
    popup.Object().MoveToLast();
    int depth = 0;
    for (SceneObject* screen : popup.Object().Parent()->Children()) {
        if (Widget* panel = screen->Get<Widget>())
            panel->SetDepth(depth += kPopupDepth);
    }
}
