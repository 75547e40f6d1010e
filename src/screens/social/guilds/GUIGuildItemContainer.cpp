/*
 * Shows one found guild and passes a click on its join button to the action it was given. The row
 * knows nothing of joining itself: WidgetGuilds supplies the action and switches the button
 * through SetJoinable.
 */
#include "screens/social/guilds/GUIGuildItemContainer.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "screens/social/guilds/GuildSummary.h"

REGISTER_COMPONENT(GUIGuildItemContainer);

void GUIGuildItemContainer::Initialize(const GuildSummary& guild, bool hideWaitings, Action onJoin)
{
    Object().SetActive(true);
    // The id is kept because the action that WidgetGuilds::ShowResults passes in reads it at the
    // moment of the click.
    Id = guild.id;
    _onJoin = std::move(onJoin);
    // A refilled row starts out joinable whatever its last use left behind. ShowResults switches
    // it off again straight afterwards if a join is still running.
    SetJoinable(true);
    lblGuildName->SetText(GUIManager::LangFix(guild.name));
    lblGuildTrophy->SetText(Format("{0:N0}", guild.trophy));
    lblGuildMembers->SetText(GuildSummary::MemberCountText(guild.members));
    iconGuildAvatar->SetSpriteName(guild.FlagSprite());
    for (SceneObject* spinner : Waitings)
        spinner->SetActive(!hideWaitings);
}

void GUIGuildItemContainer::SetJoinable(bool joinable)
{
    btnJoin->SetInteractable(joinable);
}

void GUIGuildItemContainer::Bind(Binder& layout)
{
    layout.Link("lblGuildName", lblGuildName);
    layout.Link("lblGuildTrophy", lblGuildTrophy);
    layout.Link("lblGuildMembers", lblGuildMembers);
    layout.Link("iconGuildAvatar", iconGuildAvatar);
    layout.Link("btnJoin", btnJoin);
    layout.Link("Waitings", Waitings);
    layout.OnClick("btnJoin", &GUIGuildItemContainer::btnJoin_Clicked);
}

void GUIGuildItemContainer::btnJoin_Clicked()
{
    _onJoin();
}
