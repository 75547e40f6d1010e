/*
 * Runs the friend list in a chain of requests: the slots give the ids, the server gives names and
 * portraits for them, and the realtime link then tells who is online, whereupon the rows are
 * sorted. Awake makes one row for each slot and must run before SetData, which indexes them. A
 * timer repeats the online request while the pop-up updates. A row's index in friendListItems is
 * its slot number throughout; sorting changes only the places on the screen.
 */
#include "screens/social/friends/WidgetPlayVsFriend.h"

#include <algorithm>

#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "screens/social/PlayerSummary.h"
#include "screens/social/friends/FriendSlots.h"
#include "screens/social/friends/GUIFriendListItem.h"
#include "screens/system/account/PlayerCode.h"

REGISTER_COMPONENT(WidgetPlayVsFriend);

namespace {

Dic TextOf(FriendSlots::Refusal refusal)
{
    switch (refusal) {
    case FriendSlots::Refusal::NotACode:
        return Dic::inv_incorrect_id;
    case FriendSlots::Refusal::OwnCode:
        return Dic::inv_my_code;
    case FriendSlots::Refusal::AlreadyAFriend:
        return Dic::inv_already_code;
    case FriendSlots::Refusal::Full:
        // Full leaves the switch for the return below, which also gives the function a result on
        // every path.
        break;
    }
    return Dic::max_friend_list;
}

} // namespace

void WidgetPlayVsFriend::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    iconChallenge->SetActive(false);
    lblMyPlayerId->SetText(MyInvitationCode());
    for (int slot = 0; slot < FriendSlots::kCount; ++slot)
        friendListItems[slot]->Initialize(firsttimeInit, slot);
    UpdateFriendList();
    firsttimeInit = false;
}

void WidgetPlayVsFriend::UpdateFriendList()
{
    const std::vector<std::string> ids = FriendIds();
    if (ids.empty())
        return;

    const auto answered = [this](const std::optional<std::vector<JsonRecord>>& details) {
        // After a failed load the rows stay as they are, and the timer in Update still asks who is
        // online.
        if (!details)
            return;
        for (const JsonRecord& record : *details) {
            const PlayerSummary player = PlayerSummary::Read(record);
            // Matched by id and not by position, since a slot may have changed while the request
            // was under way.
            for (GUIFriendListItem* row : friendListItems) {
                if (row->friendId == player.id)
                    row->ShowDetails(player);
            }
        }
        // Asked only now because the answer sorts the rows, and the sorting needs the names just
        // filled in.
        UpdateOnlineUsers();
    };
    PacketManager::ClientMultiLoad(ids, "name trophy avatar_no", "trophy", -1, Guard(answered));
}

void WidgetPlayVsFriend::UpdateOnlineUsers()
{
    std::string ids;
    // Each id is followed by a dash, the last one too: "a" and "b" give "a-b-".
    for (const std::string& id : FriendIds())
        ids += id + '-';
    RealtimeManager::SendGetOnlineUsers(ids, Guard([this](const auto& onlineIds) { ShowOnline(onlineIds); }));
}

void WidgetPlayVsFriend::SortFriendList()
{
    // Sorts a copy of the pointers, since SetData and btnAddFriend_clicked find a slot's row by
    // its index in friendListItems.
    std::vector<GUIFriendListItem*> rows(friendListItems.begin(), friendListItems.end());
    // Rows with equal numbers keep their slot order, so they do not change places at each refresh.
    std::ranges::stable_sort(rows, {}, &GUIFriendListItem::sortNo);
    Vec3 place = sampleFriendListItem->Object().LocalPosition();
    for (GUIFriendListItem* row : rows) {
        // Sets only the target; the row glides there in its own Update.
        row->desPosY = place;
        place.y -= itemDist;
    }
}

void WidgetPlayVsFriend::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Field("itemDist", itemDist);
    layout.Field("updateDuration", updateDuration);
    layout.Link("lblMyPlayerId", lblMyPlayerId);
    layout.Link("iconOK", iconOK);
    layout.Link("iconNOK", iconNOK);
    layout.Link("iconChallenge", iconChallenge);
    layout.Link("Offline Notice", _offlineNotice);
    layout.Link("txtFriendInvCode", txtFriendInvCode);
    layout.Link("FriendRow", sampleFriendListItem);
    layout.OnClick("btnAddFriend", &WidgetPlayVsFriend::btnAddFriend_clicked);
    layout.OnClick("btnSharePlayerID", &WidgetPlayVsFriend::btnSharePlayerID_clicked);
    layout.OnClick("btnCopyID", &WidgetPlayVsFriend::btnCopyID_clicked);
    Listen(txtFriendInvCode->Changed, [this] { txtFriendInvCode_changed(); });
}

void WidgetPlayVsFriend::Awake()
{
    Me = this;
    for (int slot = 0; slot < FriendSlots::kCount; ++slot) {
        GUIFriendListItem& row = CloneOf(*sampleFriendListItem);
        row.desPosY = row.Object().LocalPosition() - kUp * (itemDist * static_cast<float>(slot));
        // Starts the row at its target, so that it does not glide out of the sample's place at
        // first.
        row.Object().SetLocalPosition(row.desPosY);
        row.Initialize(true, slot);
        // The answer to this request sorts the list, which moves the emptied row down.
        Listen(row.Removed, [this] { UpdateOnlineUsers(); });
        friendListItems.emplace_back(&row);
    }
}

void WidgetPlayVsFriend::Update()
{
    CenteredPopup::Update();
    _offlineNotice->SetActive(!RealtimeManager::Connected);
    updateTime += Time::Delta();
    if (updateTime > updateDuration) {
        updateTime = 0;
        UpdateOnlineUsers();
    }
}

void WidgetPlayVsFriend::txtFriendInvCode_changed()
{
    const std::string_view code = Trim(txtFriendInvCode->Value());
    // Tests only whether the text decodes. The player's own code or a friend's gets the OK icon
    // here and is refused when it is added.
    const bool isValid = FriendSlots::IsCode(code);
    iconOK->SetActive(isValid);
    // An empty field shows neither icon.
    iconNOK->SetActive(!code.empty() && !isValid);
}

void WidgetPlayVsFriend::btnAddFriend_clicked()
{
    const std::string_view code = Trim(txtFriendInvCode->Value());
    // Must come before Add, which throws when no slot is free.
    if (const auto refusal = FriendSlots::Check(code))
        return GUIManager::ShowToast(GameDic::tr(TextOf(*refusal)));

    const int slot = FriendSlots::Add(code);
    friendListItems[slot]->Initialize(true, slot);
    UpdateFriendList();
}

void WidgetPlayVsFriend::btnSharePlayerID_clicked()
{
    ShareInvitationCode();
}

void WidgetPlayVsFriend::btnCopyID_clicked()
{
    CopyPlayerCode(MyInvitationCode());
}

std::vector<std::string> WidgetPlayVsFriend::FriendIds() const
{
    std::vector<std::string> ids;
    for (const GUIFriendListItem* row : friendListItems) {
        if (row->HasFriend())
            ids.push_back(row->friendId);
    }
    return ids;
}

void WidgetPlayVsFriend::ShowOnline(const std::vector<std::string>& onlineIds)
{
    for (GUIFriendListItem* row : friendListItems)
        row->SetIsOnline(std::ranges::count(onlineIds, row->friendId) > 0);
    iconChallenge->SetActive(std::ranges::any_of(friendListItems, [](const auto& row) { return row->IsOnline(); }));
    SortFriendList();
}
