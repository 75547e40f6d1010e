#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "gui/messages/GUIMessages.h"
#include "gui/navigation/MenuWidget.h"
#include "gui/navigation/ScreenRecords.h"
#include "gui/text/GUIText.h"

class CardMain;
class GUITopContainer;
class WidgetToast;

/// The navigator: it switches sections, layers pop-ups over them and answers Back.
/// Without an interface in the scene, its operations do nothing.
class GUIManager final : public Component, public GUIText, public GUIMessages {
public:
    static void Init(GUIManager& self);

    static void GoToSection(SECTION section, std::string_view additionalData = "");
    static void GoToSubSection(SUBSECTION subSection, std::string_view serializedData = "");
    static void ShowPopup(POPUP popupMessage, std::string_view serializedData = "");
    /// Closes the current pop-up, or else leaves the section.
    static void GoBacK();
    void GoBack() { GoBacK(); }
    /// Hides the current pop-up; others stay open.
    static void HideAllPopups();

    /// None before the first section.
    static SECTION SectionNow();
    /// None when the current pop-up has closed.
    static POPUP PopupNow();

    // The first registered screen of a class, or null.
    template <class T>
    static T* Section()
    {
        return Me ? FirstOf<T>(Me->SectionStructs, &SectionStruct::SectionWidget) : nullptr;
    }
    template <class T>
    static T* SubSection()
    {
        return Me ? FirstOf<T>(Me->SubSectionStructs, &SubSectionStruct::SubSectionWidget) : nullptr;
    }
    template <class T>
    static T* Popup()
    {
        return Me ? FirstOf<T>(Me->PopupStructs, &PopupStruct::PopupWidget) : nullptr;
    }

    static inline Ref<GUIManager> Me;
    static inline Ref<SectionStruct> CurrentSection;
    static inline SECTION PrevSection = SECTION::None;
    static inline Ref<SubSectionStruct> CurrentSubSection;
    /// The pop-up shown last, also after it has closed.
    static inline Ref<PopupStruct> CurrentPopup;
    /// Raised once the splash screen is up. The assistant's message box is initialised then.
    static inline Signal<> Started;

    // The registries, in the order of their values.
    std::vector<Ref<SectionStruct>> SectionStructs;
    std::vector<Ref<SubSectionStruct>> SubSectionStructs;
    std::vector<Ref<PopupStruct>> PopupStructs;

    Ref<CardMain> SampleCard;
    Ref<GUITopContainer> TopWidget;
    Ref<WidgetToast> ToastScreen;

    // Objects whose components belong to higher layers, which Get them from here. Back waits for the two effects.
    Ref<SceneObject> OpeningChestEffect, StartDailyChallengeEffect;
    Ref<SceneObject> friendBattleInvitation, FreeTouch, LoadingAd, MissionIncomingMessage;

private:
    void Bind(Binder& layout) override;
    void Start() override;

    void HideEveryScreen();
    bool IsEffectRunning() const;
    void ClosePopup(const PopupStruct& popup);
    void BringToFront(const PopupStruct& popup);

    template <class T, class Record>
    static T* FirstOf(const std::vector<Ref<Record>>& records, Ref<MenuWidget> Record::*screen)
    {
        for (const Ref<Record>& record : records) {
            if (T* match = dynamic_cast<T*>((*record.*screen).Get()))
                return match;
        }
        return nullptr;
    }
};
