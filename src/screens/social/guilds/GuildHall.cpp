/*
 * Runs the inside of a guild, from an empty waiting state to live lists. Enter opens the link;
 * when the link reports a connection, LoadGuild asks for the guild's record, and GuildLoaded fills
 * the chat and the card requests from it and asks for the members separately. From then on the
 * link's signals replace the chat and request lists and switch the members' online lights. Replies
 * to requests pass through ForThisGuild, as the player may change guilds while one is on its way.
 */
#include "screens/social/guilds/GuildHall.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Game.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/GUIManager.h"
#include "gui/navigation/Tabs.h"
#include "link/PacketManager.h"
#include "screens/social/PlayerSummary.h"
#include "screens/social/guilds/GuildLines.h"
#include "screens/social/guilds/GuildLink.h"
#include "screens/social/guilds/GuildSummary.h"

REGISTER_COMPONENT(GuildHall);

namespace {

/// Gives each line its row, and hides the rows of those that cannot be read.
template <class Line, class Row>
void Fill(RowPool<Row>& list, const std::vector<std::string>& lines)
{
    // The iterator moves on with each row, including rows whose line fails to parse, so rows and
    // lines stay paired. If the second of three lines is unreadable, the first and third rows
    // still show their own lines.
    auto text = lines.begin();
    for (Row* row : list.Show(lines.size())) {
        if (const std::optional<Line> line = Line::Parse(*text++))
            row->Show(*line);
        else
            row->Object().SetActive(false);
    }
}

} // namespace

template <class Handler>
auto GuildHall::ForThisGuild(Handler handler)
{
    // The guild's id is copied when the request is made and compared when the reply comes. If the
    // player asks about guild A and is in B by the time of the answer, the handler is not called,
    // and A's data does not land in B's panel.
    return Guard([guildId = Game::Client.guildId, handler](const auto& reply) {
        if (guildId == Game::Client.guildId)
            handler(reply);
    });
}

void GuildHall::Enter()
{
    _link->Open();
    // Clears the failure of an earlier visit, which would otherwise keep the offline notice up.
    _loadFailed = false;
    // An empty summary blanks the name and description and shows flag 0, so that the previous
    // guild is not seen while this one loads.
    RefreshMyGuild({});
    lblMyGuildMemberCount->SetText("-");
    lblMyGuildScore->SetText("-");
    MembersList.Clear();
    _chatPage->SetActive(false);
    _aidPage->SetActive(false);
    // Both tabs stay locked until GuildLoaded has something to show in them.
    btnChat->SetInteractable(false);
    btnAid->SetInteractable(false);
    SetWaiting(true);
}

void GuildHall::Bind(Binder& layout)
{
    layout.Link("link", _link);
    layout.Link("txtMessage", txtMessage);
    layout.Link("lblMyGuildFlag", lblMyGuildFlag);
    layout.Link("lblMyGuilName", lblMyGuilName);
    layout.Link("lblMyGuildDescription", lblMyGuildDescription);
    layout.Link("lblMyGuildMemberCount", lblMyGuildMemberCount);
    layout.Link("lblMyGuildScore", lblMyGuildScore);
    layout.Link("btnChat", btnChat);
    layout.Link("btnAid", btnAid);
    layout.Link("Chat Page", _chatPage);
    layout.Link("Aid Page", _aidPage);
    layout.Link("waitChat", waitChat);
    layout.Link("waitMembers", waitMembers);
    layout.Link("Offline Notice", _offlineNotice);
    layout.Link("ScrollViewChat", ScrollViewChat);
    layout.Link("ScrollViewAid", ScrollViewAid);
    layout.Link("ScrollViewMembers", ScrollViewMembers);
    ChatItemList.Bind(layout, "ChatRow");
    AidItemList.Bind(layout, "AidRow");
    MembersList.Bind(layout, "PlayerRow");
    layout.OnClick("btnChat", &GuildHall::ShowChatList);
    layout.OnClick("btnAid", &GuildHall::ShowAidList);
    layout.OnClick("btnSendChat", &GuildHall::btnSendChat_Clicked);
    layout.OnClick("btnAidRequest", &GuildHall::btnAidRequest_Clicked);
    Listen(txtMessage->Submitted, [this] { btnSendChat_Clicked(); });
    ListenToLink();
}

void GuildHall::Update()
{
    // After a failed load the notice stays even though the link is open, until a later load
    // succeeds or Enter starts afresh.
    _offlineNotice->SetActive(_loadFailed || !_link->IsOpen());
}

void GuildHall::btnSendChat_Clicked()
{
    if (txtMessage->Value().empty())
        return;
    // A closed link would drop the message, so it stays in the field.
    if (!_link->IsOpen())
        return PacketManager::ShowNoConnection();
    // The message is not added to the list here. It appears once the link raises ChatChanged with
    // a list that holds it.
    _link->Send(ChatLine{GameClient::MainId(), Game::Client.name, txtMessage->Value()});
    txtMessage->SetValue("");
}

void GuildHall::btnAidRequest_Clicked()
{
    GUIManager::ShowPopup(POPUP::Aid);
}

void GuildHall::ListenToLink()
{
    // Connected is raised again after a lost connection, so the whole guild is loaded anew and
    // whatever changed in the meantime is caught up with. This also brings the player back to the
    // chat tab.
    Listen(_link->Connected, [this] { LoadGuild(); });
    // The sound belongs here and not in RefreshChats, which GuildLoaded also calls: the messages
    // already there on opening make no noise.
    Listen(_link->ChatChanged, [this](const Lines& messages) {
        RefreshChats(messages);
        Audio::PlayInterfaceSound("chat");
    });
    Listen(_link->AidsChanged, [this](const Lines& aids) { RefreshAids(aids); });
    Listen(_link->PresenceChanged, [this](const std::string& id, bool online) {
        for (GUILeaderBoardItemContainer* row : MembersList.Shown()) {
            if (row->Id == id)
                row->SetOnline(online);
        }
    });
}

void GuildHall::LoadGuild()
{
    PacketManager::GuildLoad(Game::Client.guildId, ForThisGuild([this](const auto& guild) { GuildLoaded(guild); }));
}

void GuildHall::GuildLoaded(const std::optional<JsonRecord>& guild)
{
    _loadFailed = !guild;
    if (!guild) {
        SetWaiting(false);
        return PacketManager::ShowNoConnection();
    }

    // Just the chat's spinner ends here. The members come with a second request, and their spinner
    // runs until that one is answered.
    waitChat->SetActive(false);
    btnChat->SetInteractable(true);
    btnAid->SetInteractable(true);
    ShowChatList();
    _link->Announce(true);
    RefreshMyGuild(GuildSummary::Read(*guild));
    RefreshChats(guild->List("messages"));
    RefreshAids(guild->List("aids"));
    RefreshMembers(guild->List("members"));
}

void GuildHall::SetWaiting(bool waiting)
{
    waitChat->SetActive(waiting);
    waitMembers->SetActive(waiting);
}

void GuildHall::ShowTab(bool chat)
{
    LightTab(*btnChat, chat);
    LightTab(*btnAid, !chat);
    _chatPage->SetActive(chat);
    _aidPage->SetActive(!chat);
}

void GuildHall::RefreshMyGuild(const GuildSummary& guild)
{
    lblMyGuilName->SetText(GUIManager::LangFix(guild.name));
    lblMyGuildDescription->SetText(GUIManager::LangFix(guild.description));
    lblMyGuildFlag->SetSpriteName(guild.FlagSprite());
}

void GuildHall::RefreshChats(const Lines& messages)
{
    // The lines are the complete list and not an addition, so the rows are filled again from the
    // start.
    Fill<ChatLine>(ChatItemList, messages);
    ScrollViewChat->SpringToStart();
}

void GuildHall::RefreshAids(const Lines& aids)
{
    Fill<AidLine>(AidItemList, aids);
    ScrollViewAid->SpringToStart();
}

void GuildHall::RefreshMembers(const std::vector<std::string>& ids)
{
    const auto answered = [this](const std::optional<std::vector<JsonRecord>>& members) {
        // The spinner stops on a failed answer too. The member count and score then keep what they
        // showed before, which is "-" on a first load.
        waitMembers->SetActive(false);
        if (members)
            ShowMembers(*members);
    };
    PacketManager::ClientMultiLoad(ids, "name trophy xp avatar_no", "trophy", -1, ForThisGuild(answered));
}

void GuildHall::ShowMembers(const std::vector<JsonRecord>& members)
{
    // Serves as index and as place: the first row reads members[0], then the increment gives it
    // place 1. The read must therefore come before Initialize. After the loop it is the number of
    // members shown.
    int count = 0;
    std::int64_t trophies = 0;
    for (GUILeaderBoardItemContainer* row : MembersList.Show(members.size())) {
        const PlayerSummary member = PlayerSummary::Read(members[count]);
        row->Initialize(++count, member, true, GUILeaderBoardItemContainer::kTrophyBoard);
        row->SetHighlighted(member.id == GameClient::MainId());
        trophies += member.trophy;
    }
    // Asked once the rows are filled, because PresenceChanged looks for a member's row by id and
    // an answer without a matching row is dropped.
    _link->AskWhoIsOnline();

    // The sum is kept in 64 bits and capped before it is narrowed. Two members with 2,000,000,000
    // trophies each add up to 4,000,000,000, which becomes 2,147,483,647 with a 32-bit int instead
    // of overflowing.
    const auto score = static_cast<int>(std::min<std::int64_t>(trophies, std::numeric_limits<int>::max()));
    lblMyGuildMemberCount->SetText(GuildSummary::MemberCountText(count));
    lblMyGuildScore->SetText(Format("{0:N0}", score));
    // The server does not add the trophies up: whoever opens the guild does.
    Document update;
    update.Set("trophy", score);
    // ForThisGuild has just confirmed that the player is still in the guild whose members were
    // added up, so the total is not written to another one.
    PacketManager::GuildUpdate(Game::Client.guildId, update);
    ScrollViewMembers->SpringToStart();
}
