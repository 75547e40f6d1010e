#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/navigation/SlidingScreen.h"
#include "screens/social/RowPool.h"
#include "screens/social/guilds/GUIGuildItemContainer.h"
#include "screens/social/guilds/GuildLines.h"

class Button;
class GuildHall;
class GuildLink;
class InputField;
class JsonRecord;
class ScrollView;

/// The guild section. It shows one of three panels: the search, the form for a new guild, or the player's own guild.
class WidgetGuilds final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void Hide() override;

    void GotoRandGuilds();
    void GotoInsideGuild();
    /// False, with the no-connection notice, while the guild link is closed: the request would be lost.
    bool SendAidRequest(AidKind kind, int uid);

private:
    static constexpr int kMostResults = 20;

    void Bind(Binder& layout) override;

    void GotoCreateGuild_Clicked();
    void btnCreateGuild_Clicked();
    void btnSearchGuild_Clicked();
    void btnExitGuild_Clicked();

    void ShowPanel(const SceneObject* panel);
    void ShowResults(const std::optional<std::vector<JsonRecord>>& guilds);
    void Join(const std::string& guildId);
    void SetJoining(bool joining);

    Ref<GuildLink> _link;
    Ref<GuildHall> _hall;
    Ref<SceneObject> objCreateGuild, objSearchGuild, objInsideGuild;
    Ref<InputField> txtSearch, txtGuilName, txtGuildDesc;
    Ref<SceneObject> lblNoGuildFounded, waitGuild;
    Ref<Button> btnCreateGuild, btnExitGuild;
    Ref<ScrollView> _results;
    RowPool<GUIGuildItemContainer> GuildList{kMostResults};
    bool _isJoining = false;
};
