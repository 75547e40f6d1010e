/*
 * Shows one selectable portrait and, when tapped, passes its position and index to the shared
 * marker.
 */
#include "screens/system/account/GUIAvatar.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/system/account/GUIAvatarIndic.h"

REGISTER_COMPONENT(GUIAvatar);

void GUIAvatar::Initialize(int index, GUIAvatarIndic& indic)
{
    Index = index;
    Indicator = &indic;
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(index));
}

void GUIAvatar::btnClicked()
{
    Indicator->SetIndex(Object().LocalPosition(), Index);
}

void GUIAvatar::Bind(Binder& layout)
{
    layout.Link("iconAvatar", iconAvatar);
    // The click is bound to the object's own name, so each portrait can be named differently.
    layout.OnClick(Object().Name(), &GUIAvatar::btnClicked);
}
