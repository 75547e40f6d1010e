/*
 * Stores whether the icon is selected and, on selection, opens the pop-up for its mission.
 */
#include "gui/indicators/GUIMissionIcon.h"

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(GUIMissionIcon);

void GUIMissionIcon::SetIsSelected(bool selected)
{
    _IsSelected = selected;
    const Vec3 position = Object().LocalPosition();
    // Number and position travel as one string, joined by #. Deselecting only stores the flag and
    // closes nothing.
    if (selected)
        GUIManager::ShowPopup(POPUP::MissionInfo, Format("{0}#{1}#{2}", MissionNo, position.x, position.y));
}

void GUIMissionIcon::Bind(Binder& layout)
{
    layout.Field("MissionNo", MissionNo);
    layout.Field("SplashTexture", SplashTexture);
}
