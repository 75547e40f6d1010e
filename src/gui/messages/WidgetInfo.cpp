/*
 * Fills the header and text of a pop-up from its data string, and goes back through GUIManager on
 * OK.
 */
#include "gui/messages/WidgetInfo.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(WidgetInfo);

void WidgetInfo::SetData(std::string_view serializedData)
{
    // The base has to receive the string first, since the fields read below come from it.
    CenteredPopup::SetData(serializedData);
    lblHeader->SetText(DataField(0));
    lblContent->SetText(DataField(1));
}

void WidgetInfo::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("lblHeader", lblHeader);
    layout.Link("lblContent", lblContent);
    layout.OnClick("btnOK", &WidgetInfo::btnOK_Clicked);
}

void WidgetInfo::btnOK_Clicked()
{
    GUIManager::GoBacK();
}
