#pragma once

#include <string>
#include <vector>

#include "gui/navigation/CenteredPopup.h"

class GUIFriendListItem;
class InputField;
class Label;

/// The player's own code and five friends with their online lights. A friend battle starts from a friend's row.
class WidgetPlayVsFriend final : public CenteredPopup {
public:
    void SetData(std::string_view serializedData) override;

    void UpdateFriendList();
    void UpdateOnlineUsers();
    void SortFriendList();

    static inline Ref<WidgetPlayVsFriend> Me;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    void txtFriendInvCode_changed();
    void btnAddFriend_clicked();
    void btnSharePlayerID_clicked();
    void btnCopyID_clicked();

    std::vector<std::string> FriendIds() const;
    void ShowOnline(const std::vector<std::string>& onlineIds);

    Ref<Label> lblMyPlayerId;
    Ref<SceneObject> iconOK, iconNOK, iconChallenge, _offlineNotice;
    Ref<InputField> txtFriendInvCode;
    Ref<GUIFriendListItem> sampleFriendListItem;
    float itemDist = 100;
    /// Seconds between two polls of who is online, and since the last.
    float updateDuration = 5, updateTime = 0;
    /// By slot.
    std::vector<Ref<GUIFriendListItem>> friendListItems;
    bool firsttimeInit = true;
};
