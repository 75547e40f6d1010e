/*
 * Shows an invitation to battle as a banner that slides in, waits and slides out. An invitation
 * from a new host first loads that player's details, and ShowHost fills the banner when they
 * arrive; one from the host already shown skips the loading. From then on _startTime drives
 * everything: Update compares it with the clock to send the banner away and finally to switch it
 * off.
 */
#include "screens/social/friends/GUIFriendBattleInvitation.h"

#include "core/Game.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/motion/Placing.h"
#include "gui/topbar/GUIFiller.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "screens/social/PlayerSummary.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(GUIFriendBattleInvitation);

namespace {

constexpr float kSlideSpeed = 5;
constexpr float kLeavingSeconds = 1;

bool IsBattleUnderWay()
{
    const SECTION section = GUIManager::SectionNow();
    return section == SECTION::OnlineSearch || section == SECTION::LoadMission ||
           Game::GameState != GameSTATE::MainMenu;
}

} // namespace

void GUIFriendBattleInvitation::Show(const std::string& hostId)
{
    if (hostId == _hostId)
        return SlideIn();

    const auto answered = [this, hostId](const std::optional<std::vector<JsonRecord>>& details) {
        // Without exactly one record nothing is shown and _hostId stays as it was, so the host's
        // next invitation asks again.
        if (details && details->size() == 1)
            ShowHost(hostId, PlayerSummary::Read(details->front()));
    };
    PacketManager::ClientMultiLoad({hostId}, "name trophy avatar_no", "trophy", -1, Guard(answered));
}

void GUIFriendBattleInvitation::Bind(Binder& layout)
{
    layout.Field("hidePos", hidePos);
    layout.Field("showPos", showPos);
    layout.Field("Duration", Duration);
    layout.Link("lblHostName", lblHostName);
    layout.Link("iconHostAvatar", iconHostAvatar);
    layout.OnClick("btnStart", &GUIFriendBattleInvitation::btnStart_Clicked);
    // Here rather than on waking, since the banner is hidden until its first invitation.
    Listen(RealtimeManager::InvitationReceived, [this](const std::string& hostId) { Show(hostId); });
}

void GUIFriendBattleInvitation::Update()
{
    MoveToward(Object(), desPos, Time::Delta() * kSlideSpeed);
    // With a Duration of 3 the banner turns back after 2 seconds and is switched off after 3. A
    // battle sends it out earlier.
    if (Time::Now() > LeavingTime() || IsBattleUnderWay())
        desPos = hidePos;
    if (Time::Now() > _startTime + Duration)
        Object().SetActive(false);
}

void GUIFriendBattleInvitation::btnStart_Clicked()
{
    if (IsBattleUnderWay())
        return;
    // Moves the start into the past so that the leaving time is now: with a Duration of 3 it
    // becomes now - 2, and the banner has one second left to slide out.
    _startTime = Time::Now() - Duration + kLeavingSeconds;
    // The banner lies over any number of pop-ups, and the navigator would hide only the topmost.
    for (const PopupStruct* popup : GUIManager::Me->PopupStructs) {
        if (popup->IsOpen())
            popup->PopupWidget->Hide();
    }
    MissionManager::ShowOnlineSearch(OperationKind::PlayVsFriend, _hostId);
}

void GUIFriendBattleInvitation::ShowHost(const std::string& hostId, const PlayerSummary& host)
{
    _hostId = hostId;
    lblHostName->SetText(host.name);
    iconHostAvatar->SetSpriteName(GUIFiller::AvatarSprite(host.avatar_no));
    // A new host's banner starts from outside, while a repeated invitation carries on from where
    // the banner stands.
    Object().SetLocalPosition(hidePos);
    SlideIn();
}

void GUIFriendBattleInvitation::SlideIn()
{
    desPos = showPos;
    _startTime = Time::Now();
    Object().SetActive(true);
    // Under a hidden parent the banner waits at its outer place, without a sound.
    if (!Object().ActiveInHierarchy())
        return Object().SetLocalPosition(hidePos);
    Audio::PlayInterfaceSound("notify");
}

float GUIFriendBattleInvitation::LeavingTime() const
{
    return _startTime + Duration - kLeavingSeconds;
}
