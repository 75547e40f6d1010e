#pragma once

#include "engine/scene/Component.h"
#include "gui/navigation/Destinations.h"

class MenuWidget;

/// Enters the screen on the same object in the navigator's registry of sections.
class SectionStruct final : public Component {
public:
    SECTION Section = SECTION::None;
    Ref<MenuWidget> SectionWidget;
    /// Where Back leads; with None it does nothing.
    SECTION BackSection = SECTION::None;
    bool ShowsMap = true;
    bool ShowsTopBar = true;

private:
    void Bind(Binder& layout) override;
};

/// Enters the screen on the same object in the registry of sub-sections.
class SubSectionStruct final : public Component {
public:
    SUBSECTION SubSection = SUBSECTION::None;
    Ref<MenuWidget> SubSectionWidget;

private:
    void Bind(Binder& layout) override;
};

/// Enters the screen on the same object in the registry of pop-ups.
class PopupStruct final : public Component {
public:
    /// True until its hide animation has ended.
    bool IsOpen() const;

    POPUP Popup = POPUP::None;
    Ref<MenuWidget> PopupWidget;
    /// Shown when Back closes this one.
    POPUP BackPopup = POPUP::None;

private:
    void Bind(Binder& layout) override;
};
