#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct PlayerSummary;

/// A player's row on a leaderboard or among a guild's members.
class GUILeaderBoardItemContainer final : public Component {
public:
    static constexpr int kTrophyBoard = 0, kWeeklyBoard = 1;

    /// A `no` below 1 keeps the rank that is shown. The light starts as offline.
    void Initialize(int no, const PlayerSummary& player, bool hideWaitings, int leaderboardNo);
    void SetOnline(bool online);
    /// Marks the row as the player's own.
    void SetHighlighted(bool highlighted);

    std::string Id;

private:
    void Bind(Binder& layout) override;

    void ShowRank(int no);

    Ref<Label> lblNo, lblClientName, lblClientScore, lblClientLevel;
    Ref<Sprite> iconClientAvatar, iconOnline, iconQBCup, iconWTCup, _medal;
    std::vector<Ref<SceneObject>> Waitings;
    Ref<SceneObject> _onlineGlow, _highlight;
};
