/*
 * Sends the player to the campaign section from a single button, then calls GoBacK once the change
 * of section has been asked for.
 */
#include "screens/system/notices/WidgetMissionType.h"

#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(WidgetMissionType);

void WidgetMissionType::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.OnClick("btnCampain", &WidgetMissionType::btnCampain_Clicked);
}

void WidgetMissionType::btnCampain_Clicked()
{
    GUIManager::GoToSection(SECTION::Campaign);
    GUIManager::GoBacK();
}
