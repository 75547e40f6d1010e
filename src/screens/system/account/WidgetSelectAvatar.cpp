/*
 * Lets one portrait be picked and sends its number to the server on OK. The portraits and the
 * pop-up share AvatarIndicator: Awake hands it to each portrait, and btnOk_Clicked reads the
 * chosen Index from it.
 */
#include "screens/system/account/WidgetSelectAvatar.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "screens/system/account/GUIAvatar.h"
#include "screens/system/account/GUIAvatarIndic.h"

REGISTER_COMPONENT(WidgetSelectAvatar);

void WidgetSelectAvatar::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    const int current = Game::Client.avatar_no;
    // Preselects by the same route as a tap. A stored number outside the list falls back to 0:
    // with 8 portraits, 9 selects the first. An empty list makes at() throw.
    Avatars.at(current >= 0 && current < std::ssize(Avatars) ? current : 0)->btnClicked();
}

void WidgetSelectAvatar::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("AvatarIndicator", AvatarIndicator);
    layout.Link("Avatars", Avatars);
    layout.OnClick("btnOk", &WidgetSelectAvatar::btnOk_Clicked);
}

void WidgetSelectAvatar::Awake()
{
    for (int i = 0; i < std::ssize(Avatars); ++i)
        Avatars[i]->Initialize(i, *AvatarIndicator);
}

void WidgetSelectAvatar::btnOk_Clicked()
{
    PacketManager::ClientChangeAvatar(AvatarIndicator->Index);
    GUIManager::GoBacK();
    ZolmarAnalytics::AddTag(TAGS::profile_avatar, 1);
}
