/*
 * Fills the pop-up when its data is set, with the player's own code and a text on the gold for an
 * invitation. The labels are filled first, and a player without a stored id is then told of the
 * missing connection.
 */
#include "screens/social/friends/WidgetInviteCode.h"

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "screens/system/account/PlayerCode.h"

REGISTER_COMPONENT(WidgetInviteCode);

void WidgetInviteCode::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    lblMyCode->SetText(MyInvitationCode());
    // The translated text needs a placeholder, which the amount of gold fills.
    lblMainContent->SetText(Format(GameDic::tr(Dic::inv_main_content), Consts::InviteRedeemGold));
    // The code is made from the id, which only the server gives.
    if (!GameClient::HasStoredId())
        PacketManager::ShowNoConnection();
}

void WidgetInviteCode::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("lblMyCode", lblMyCode);
    layout.Link("lblMainContent", lblMainContent);
    layout.OnClick("btnRedeem", &WidgetInviteCode::btnRedeem_Clicked);
}

void WidgetInviteCode::btnRedeem_Clicked()
{
    GUIManager::GoBacK();
}
