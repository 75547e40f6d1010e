#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Label;
class Sprite;
struct GuildSummary;

/// A guild's row among the results of a search.
class GUIGuildItemContainer final : public Component {
public:
    void Initialize(const GuildSummary& guild, bool hideWaitings, Action onJoin);
    /// While a join is under way, no row offers another.
    void SetJoinable(bool joinable);

    std::string Id;

private:
    void Bind(Binder& layout) override;

    void btnJoin_Clicked();

    Ref<Label> lblGuildName, lblGuildTrophy, lblGuildMembers;
    Ref<Sprite> iconGuildAvatar;
    Ref<Button> btnJoin;
    std::vector<Ref<SceneObject>> Waitings;
    Action _onJoin;
};
