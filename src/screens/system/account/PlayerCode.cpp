/*
 * Derives the invitation code from the player's main id, and copies or shares it.
 */
#include "screens/system/account/PlayerCode.h"

#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/platform/Platform.h"
#include "gui/GUIManager.h"

std::string MyInvitationCode()
{
    return GameClient::IdToInv(GameClient::MainId());
}

void CopyPlayerCode(std::string_view code)
{
    // Without a stored id the clipboard is left alone and the player sees the no-connection notice
    // instead.
    if (!GameClient::HasStoredId())
        return GUIManager::ShowToast(GameDic::tr(Dic::no_connection));
    Platform::Current().SetClipboard(code);
    GUIManager::ShowToast(GameDic::tr(Dic::copied_to_clipboard));
}

void ShareInvitationCode()
{
    AndroidPlugin::InviteFriends(MyInvitationCode());
    CopyPlayerCode(MyInvitationCode());
}
