/*
 * Fills the records that tie a section, sub-section or pop-up to the MenuWidget on the same
 * object. The identifier is required in each.
 */
#include "gui/navigation/ScreenRecords.h"

#include "engine/scene/Binder.h"
#include "gui/navigation/MenuWidget.h"

REGISTER_COMPONENT(SectionStruct);
REGISTER_COMPONENT(SubSectionStruct);
REGISTER_COMPONENT(PopupStruct);

void SectionStruct::Bind(Binder& layout)
{
    Section = layout.Required<SECTION>("Section");
    layout.Sibling(SectionWidget);
    layout.Field("BackSection", BackSection);
    layout.Field("ShowsMap", ShowsMap);
    layout.Field("ShowsTopBar", ShowsTopBar);
}

void SubSectionStruct::Bind(Binder& layout)
{
    SubSection = layout.Required<SUBSECTION>("SubSection");
    layout.Sibling(SubSectionWidget);
}

bool PopupStruct::IsOpen() const
{
    // MenuWidget switches its object off after a hide, which is what this relies on. A pop-up
    // under an inactive parent counts as closed too.
    return Object().ActiveInHierarchy();
}

void PopupStruct::Bind(Binder& layout)
{
    Popup = layout.Required<POPUP>("Popup");
    layout.Sibling(PopupWidget);
    layout.Field("BackPopup", BackPopup);
}
