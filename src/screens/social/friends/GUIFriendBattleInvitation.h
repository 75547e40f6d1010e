#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct PlayerSummary;

/// The banner that slides in for a few seconds when a friend asks for a battle.
class GUIFriendBattleInvitation final : public Component {
public:
    void Show(const std::string& hostId);

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void btnStart_Clicked();

    void ShowHost(const std::string& hostId, const PlayerSummary& host);
    void SlideIn();
    /// The game time at which the banner starts to slide out.
    float LeavingTime() const;

    Ref<Label> lblHostName;
    Ref<Sprite> iconHostAvatar;
    Vec3 hidePos{0}, showPos{0}, desPos{0};
    /// Game seconds, with the one that it takes to leave.
    float Duration = 3;
    float _startTime = 0;
    /// The player whom the banner shows.
    std::string _hostId;
};
