/*
 * Switches the guild screen between searching, creating and being inside a guild, and carries out
 * joining and leaving. SetData picks the first panel by the player's guild id. Creating a guild
 * ends in the same Join as picking one from the results, and a successful Join hands over to
 * GuildHall, which opens the link. The link is shared with the hall and is closed again when the
 * screen hides or goes back to the search. While a join runs, _isJoining keeps the other ways to
 * join switched off.
 */
#include "screens/social/guilds/WidgetGuilds.h"

#include "core/Game.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "link/PacketManager.h"
#include "screens/social/guilds/GuildHall.h"
#include "screens/social/guilds/GuildLink.h"
#include "screens/social/guilds/GuildSummary.h"

REGISTER_COMPONENT(WidgetGuilds);

namespace {

// Compared with the player's guild id. It happens to have the same text as kAnyName, but the two
// serve different requests and need not change together.
constexpr std::string_view kNoGuild = "none";
/// The search text that finds every guild.
constexpr std::string_view kAnyName = "none";

} // namespace

void WidgetGuilds::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    if (Game::Client.guildId == kNoGuild)
        GotoRandGuilds();
    else
        GotoInsideGuild();
}

void WidgetGuilds::Hide()
{
    SlidingScreen::Hide();
    // The farewell travels over the link, so it has to come before Close.
    _link->Announce(false);
    _link->Close();
}

void WidgetGuilds::GotoRandGuilds()
{
    // The search needs no live connection, and the one to a guild just left must not go on
    // delivering its chat.
    _link->Close();
    ShowPanel(objSearchGuild);
    lblNoGuildFounded->SetActive(false);
    waitGuild->SetActive(true);
    // Old results go at once, so that none can be joined while the new search is on its way.
    GuildList.Clear();
    const std::string_view search = txtSearch->Value().empty() ? kAnyName : txtSearch->Value();
    PacketManager::GuildRandLoad(search, kMostResults, Guard([this](const auto& guilds) { ShowResults(guilds); }));
}

void WidgetGuilds::GotoInsideGuild()
{
    ShowPanel(objInsideGuild);
    // An exit whose answer never reached this screen would have left the button off.
    btnExitGuild->SetInteractable(true);
    // The hall sits on the panel that was just shown, and its Enter opens the link.
    _hall->Enter();
}

bool WidgetGuilds::SendAidRequest(AidKind kind, int uid)
{
    // False tells the caller that nothing was sent. True means that the request was handed to the
    // link, not that the guild has it: the list changes when the link raises AidsChanged.
    if (!_link->IsOpen()) {
        PacketManager::ShowNoConnection();
        return false;
    }
    // The received count is left at its default of "0", as a new request has had no cards yet.
    _link->Send(
        AidLine{.senderId = GameClient::MainId(), .senderName = Game::Client.name, .kind = kind, .cardId = uid});
    return true;
}

void WidgetGuilds::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    layout.Sibling(_link);
    layout.Link("objInsideGuild", _hall);
    layout.Link("objInsideGuild", objInsideGuild);
    layout.Link("objCreateGuild", objCreateGuild);
    layout.Link("objSearchGuild", objSearchGuild);
    layout.Link("txtSearch", txtSearch);
    layout.Link("txtGuilName", txtGuilName);
    layout.Link("txtGuildDesc", txtGuildDesc);
    layout.Link("lblNoGuildFounded", lblNoGuildFounded);
    layout.Link("waitGuild", waitGuild);
    layout.Link("btnCreateGuild", btnCreateGuild);
    layout.Link("btnExitGuild", btnExitGuild);
    layout.Link("Results", _results);
    GuildList.Bind(layout, "GuildRow");
    layout.OnClick("GotoCreateGuild", &WidgetGuilds::GotoCreateGuild_Clicked);
    layout.OnClick("GotoRandGuilds", &WidgetGuilds::GotoRandGuilds);
    layout.OnClick("btnCreateGuild", &WidgetGuilds::btnCreateGuild_Clicked);
    layout.OnClick("btnSearchGuild", &WidgetGuilds::btnSearchGuild_Clicked);
    layout.OnClick("btnExitGuild", &WidgetGuilds::btnExitGuild_Clicked);
    Listen(txtSearch->Submitted, [this] { btnSearchGuild_Clicked(); });
}

void WidgetGuilds::GotoCreateGuild_Clicked()
{
    ShowPanel(objCreateGuild);
}

void WidgetGuilds::btnCreateGuild_Clicked()
{
    // Stays off until the creation is over, so that a second click cannot create a second guild.
    btnCreateGuild->SetInteractable(false);
    PacketManager::GuildCreate(txtGuilName->Value(), txtGuildDesc->Value(), 0,
                               Guard([this](const std::string& guildId) { Join(guildId); }));
    // A failed creation never calls back. Requests are answered in order, so this one tells when it is over.
    PacketManager::Ping(Guard([this](bool answered) {
        // After a successful creation, Join has already run and set _isJoining, so the button
        // stays off until the join is answered. After a failed one the flag is false, and the
        // player can try again.
        btnCreateGuild->SetInteractable(!_isJoining);
        if (!answered)
            PacketManager::ShowNoConnection();
    }));
}

void WidgetGuilds::btnSearchGuild_Clicked()
{
    GotoRandGuilds();
}

void WidgetGuilds::btnExitGuild_Clicked()
{
    btnExitGuild->SetInteractable(false);
    // Announce addresses the guild by the player's current guild id, so it must be sent before the
    // change that takes the player out.
    _link->Announce(false);
    const auto answered = [this](const Reply&) {
        btnExitGuild->SetInteractable(true);
        GotoRandGuilds();
    };
    PacketManager::GuildChange(Game::Client.guildId, false, Guard(answered));
}

void WidgetGuilds::ShowPanel(const SceneObject* panel)
{
    // One panel is shown and the other two are hidden. A pointer to anything else would hide all
    // three.
    for (SceneObject* each : {objSearchGuild.Get(), objCreateGuild.Get(), objInsideGuild.Get()})
        each->SetActive(each == panel);
}

void WidgetGuilds::ShowResults(const std::optional<std::vector<JsonRecord>>& guilds)
{
    waitGuild->SetActive(false);
    // A failed search counts as no results. With a count of 0 the loop has no rows to fill, so the
    // empty optional is not dereferenced.
    const std::size_t count = guilds ? guilds->size() : 0;
    lblNoGuildFounded->SetActive(count == 0);
    std::size_t index = 0;
    for (GUIGuildItemContainer* row : GuildList.Show(count)) {
        // The action reads the row's Id when clicked and does not store a copy, so a row that a
        // later search has refilled joins the guild it shows by then.
        row->Initialize(GuildSummary::Read((*guilds)[index++]), true, [this, row] { Join(row->Id); });
        // A search can be answered while a join is still running. Initialize has just made the row
        // joinable, so the flag must be applied after it.
        row->SetJoinable(!_isJoining);
    }
    _results->SpringToStart();
}

void WidgetGuilds::Join(const std::string& guildId)
{
    SetJoining(true);
    // The guild's id is captured by value, because the argument may refer to a row's own Id, which
    // a new search can overwrite before the answer comes. The reply itself is not read: the join
    // counts as done if the player's guild id now equals the one asked for.
    const auto answered = [this, guildId](const Reply&) {
        SetJoining(false);
        // The link must not open behind a screen that the player has left meanwhile.
        if (Game::Client.guildId == guildId && !IsLeaving())
            GotoInsideGuild();
    };
    PacketManager::GuildChange(guildId, true, Guard(answered));
}

void WidgetGuilds::SetJoining(bool joining)
{
    // The flag is needed besides the buttons, since rows filled later and the end of a creation
    // have to know the state too.
    _isJoining = joining;
    btnCreateGuild->SetInteractable(!joining);
    for (GUIGuildItemContainer* row : GuildList.Shown())
        row->SetJoinable(!joining);
}
