/*
 * Shows one chat message in either of two layouts, the player's own or another member's, chosen by
 * comparing the sender's id with the player's.
 */
#include "screens/social/guilds/GUIChatItem.h"

#include "core/profile/GameClient.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "screens/social/guilds/GuildLines.h"

REGISTER_COMPONENT(GUIChatItem);

void GUIChatItem::Show(const ChatLine& line)
{
    // Both sides are switched on each call, so a bubble that last held the player's own message
    // turns over properly for someone else's.
    const bool isMine = line.senderId == GameClient::MainId();
    objMe->SetActive(isMine);
    objOth->SetActive(!isMine);
    (isMine ? lblNameMe : lblNameOth)->SetText(GUIManager::LangFix(line.senderName));
    (isMine ? lblMessageMe : lblMessageOth)->SetText(GUIManager::LangFix(line.text));
}

void GUIChatItem::Bind(Binder& layout)
{
    layout.Link("objMe", objMe);
    layout.Link("objOth", objOth);
    layout.Link("lblNameMe", lblNameMe);
    layout.Link("lblNameOth", lblNameOth);
    layout.Link("lblMessageMe", lblMessageMe);
    layout.Link("lblMessageOth", lblMessageOth);
}
