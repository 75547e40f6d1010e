#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "screens/social/RowPool.h"
#include "screens/social/guilds/GUIAidItem.h"
#include "screens/social/guilds/GUIChatItem.h"
#include "screens/social/leaderboard/GUILeaderBoardItemContainer.h"

class Button;
class GuildLink;
class InputField;
class JsonRecord;
class Label;
class ScrollView;
class Sprite;
struct GuildSummary;

/// The guild screen's inside panel: the player's guild with its members, its chat and its card requests.
class GuildHall final : public Component {
public:
    /// Opens the link, and waits with empty lists until the guild has loaded.
    void Enter();

private:
    using Lines = std::vector<std::string>;

    void Bind(Binder& layout) override;
    void Update() override;

    void btnSendChat_Clicked();
    void btnAidRequest_Clicked();
    void ShowChatList() { ShowTab(true); }
    void ShowAidList() { ShowTab(false); }

    void ListenToLink();
    void LoadGuild();
    void GuildLoaded(const std::optional<JsonRecord>& guild);
    void SetWaiting(bool waiting);
    void ShowTab(bool chat);
    void RefreshMyGuild(const GuildSummary& guild);
    void RefreshChats(const Lines& messages);
    void RefreshAids(const Lines& aids);
    void RefreshMembers(const std::vector<std::string>& ids);
    void ShowMembers(const std::vector<JsonRecord>& members);

    /// Wraps a reply's handler, so that it does nothing once the player is no longer in the guild that was asked about.
    template <class Handler>
    auto ForThisGuild(Handler handler);

    Ref<GuildLink> _link;
    Ref<InputField> txtMessage;
    Ref<Sprite> lblMyGuildFlag;
    Ref<Label> lblMyGuilName, lblMyGuildDescription, lblMyGuildMemberCount, lblMyGuildScore;
    Ref<Button> btnChat, btnAid;
    Ref<SceneObject> _chatPage, _aidPage, waitChat, waitMembers, _offlineNotice;
    Ref<ScrollView> ScrollViewChat, ScrollViewAid, ScrollViewMembers;
    RowPool<GUIChatItem> ChatItemList{100};
    RowPool<GUIAidItem> AidItemList{50};
    RowPool<GUILeaderBoardItemContainer> MembersList{50};
    bool _loadFailed = false;
};
