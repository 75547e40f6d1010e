/*
 * Shows one friend slot, as a friend with a name, portrait and online light or as an empty place.
 * Initialize reads the slot from FriendSlots, and the list later supplies the details and the
 * online state. The list also sorts the rows by sortNo and sets desPosY, toward which Update moves
 * the row.
 */
#include "screens/social/friends/GUIFriendListItem.h"

#include "core/language/GameDic.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/motion/Placing.h"
#include "gui/topbar/GUIFiller.h"
#include "screens/social/PlayerSummary.h"
#include "screens/social/friends/FriendSlots.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(GUIFriendListItem);

namespace {

constexpr float kGlideSpeed = 5;
constexpr int kSortGroup = 1'000'000;

} // namespace

void GUIFriendListItem::Initialize(bool fullInit, int slotNo)
{
    _slotNo = slotNo;
    // Counts as offline until the list hears otherwise, so a battle cannot be started on an old
    // answer.
    SetIsOnline(false);
    if (fullInit) {
        lblOppName->SetText("-");
        iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(PlayerSummary::kNoAvatar));
    }
    friendId = FriendSlots::IdIn(slotNo);
    btnFriend->SetActive(HasFriend());
    btnEmpty->SetActive(!HasFriend());
    Object().SetActive(true);
}

void GUIFriendListItem::ShowDetails(const PlayerSummary& player)
{
    lblOppName->SetText(GUIManager::LangFix(player.name));
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(player.avatar_no));
}

bool GUIFriendListItem::HasFriend() const
{
    return friendId != FriendSlots::kNobody;
}

void GUIFriendListItem::SetIsOnline(bool online)
{
    _isOnline = online;
    iconLight->SetSpriteName(online ? "icon light" : "icon light red");
}

int GUIFriendListItem::sortNo() const
{
    const std::u32string name = ToUtf32(lblOppName->Text());
    const int letter = static_cast<int>(name.empty() ? 0 : name.front()) - 'a';
    // The bracket gives -1 for an online friend, 0 for an offline one and 1 for an empty slot that
    // is not online. The name "bob" thus sorts at -999,999 when online and at 1 when offline,
    // while an empty slot named "-" gets 999,948.
    return letter + kSortGroup * (!HasFriend() + !_isOnline - 1);
}

void GUIFriendListItem::Bind(Binder& layout)
{
    layout.Link("lblOppName", lblOppName);
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("iconLight", iconLight);
    layout.Link("btnFriend", btnFriend);
    layout.Link("btnEmpty", btnEmpty);
    layout.OnClick("btnStart", &GUIFriendListItem::btnStart_Clicked);
    layout.OnClick("btnRemove", &GUIFriendListItem::btnRemove_Clicked);
}

void GUIFriendListItem::Update()
{
    MoveToward(Object(), desPosY, Time::Delta() * kGlideSpeed);
}

void GUIFriendListItem::btnStart_Clicked()
{
    if (!_isOnline)
        return GUIManager::ShowToast(GameDic::tr(Dic::friend_offline));
    GUIManager::HideAllPopups();
    MissionManager::ShowOnlineSearch(OperationKind::PlayVsFriend, friendId);
}

void GUIFriendListItem::btnRemove_Clicked()
{
    FriendSlots::Remove(_slotNo);
    // Only after the removal does the slot read as empty. The signal comes last, so that its
    // listeners find the row already cleared.
    Initialize(true, _slotNo);
    Removed.emit();
}
