#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct PlayerSummary;

/// One slot of the friend list. It glides to the place that the list gives it.
class GUIFriendListItem final : public Component {
public:
    /// Reads the slot's friend. `fullInit` also forgets the name and the portrait.
    void Initialize(bool fullInit, int slotNo);
    void ShowDetails(const PlayerSummary& player);

    bool HasFriend() const;
    bool IsOnline() const { return _isOnline; }
    void SetIsOnline(bool online);
    /// Ascending: online friends, offline friends, empty slots, each by the first letter of the name.
    int sortNo() const;

    Signal<> Removed;

    Vec3 desPosY{0};
    std::string friendId = "-";

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void btnStart_Clicked();
    void btnRemove_Clicked();

    Ref<Label> lblOppName;
    Ref<Sprite> iconAvatar, iconLight;
    Ref<SceneObject> btnFriend, btnEmpty;
    bool _isOnline = false;
    int _slotNo = -1;
};
