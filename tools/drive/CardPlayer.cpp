/*
 * Carries out card gestures in a battle by moving a finger over the screen, as a player would.
 * Callers give points as the player sees them; these are turned into world points and then,
 * through the battle camera, into screen points. Playing a card pans the field, pulls the card out
 * and lifts the finger, while holding one leaves the finger down for the caller to lift.
 */
#include "drive/CardPlayer.h"

#include <algorithm>

#include "core/Game.h"
#include "drive/ScriptLine.h"
#include "drive/Widgets.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gui/GUIManager.h"
#include "screens/battle/display/BattleHand.h"
#include "screens/battle/display/WidgetMissionAction.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

namespace {

/// How far from the middle of the view a point is still safely on the narrowest screen.
constexpr float kWellInView = 150;
constexpr float kLongestSwipe = 300;
constexpr int kMostSwipes = 6;

Vec2 OnScreen(Vec3 seenPoint)
{
    // Turning the view round is its own inverse.
    return MissionManager::MissionCam->Cam->WorldToScreenPoint(CardPlayer::AsSeen(seenPoint));
}

std::optional<int> FirstSlot(const std::function<bool(const UnitData&)>& isWanted)
{
    for (int slot = 0; slot < ActionDeck::kHandSize; ++slot) {
        if (isWanted(CardPlayer::CardIn(slot)))
            return slot;
    }
    return std::nullopt;
}

} // namespace

// The guest sees the field turned half round, so x and z change sign: (100, 0, -40) becomes (-100,
// 0, 40). Applying it twice gives the first point back, so it converts both ways.
Vec3 CardPlayer::AsSeen(Vec3 worldPoint)
{
    return Mission::IamHost ? worldPoint : worldPoint * Vec3(-1, 1, -1);
}

float CardPlayer::CameraX()
{
    return MissionManager::MissionCam ? AsSeen(MissionManager::MissionCam->Object().Position()).x : 0;
}

const UnitData& CardPlayer::CardIn(int slot)
{
    return CommonDB::AllUnits[WidgetMissionAction::Me->Hand->Deck().HandCard(slot)];
}

bool CardPlayer::IsInAction()
{
    return Game::GameState == GameSTATE::MissionAction && GUIManager::SectionNow() == SECTION::MissionAction &&
           !Widgets::Named("NextCard").empty();
}

void CardPlayer::PanTo(float x)
{
    const float bound = MissionManager::MissionCam->CameraBounds.x;
    for (int swipe = 0; swipe < kMostSwipes && std::abs(x - CameraX()) > kWellInView && IsInAction(); ++swipe) {
        // The target is first brought within the camera's bounds, then the way to it is cut to one
        // swipe. With x 900, a bound of 600 and the camera at 0, the way is 300.
        const float way = std::clamp(std::clamp(x, -bound, bound) - CameraX(), -kLongestSwipe, kLongestSwipe);
        // At the bound the camera can go no further, though x may still be out of reach of the
        // loop's test.
        if (std::abs(way) < 1)
            return;
        // The finger goes against the camera's way: for 300 to the right it drags from 150 right
        // of the middle to 150 left of it.
        _finger.Drag(OnScreen({CameraX() + way / 2, 0, 0}), OnScreen({CameraX() - way / 2, 0, 0}));
    }
}

bool CardPlayer::Hold(int slot, Vec3 point)
{
    const std::optional<Vec2> card = Widgets::TouchPoint(Format("HandCard{0}", slot));
    if (!card)
        return false;
    _finger.Press(*card);
    _finger.MoveTo(OnScreen(point));
    // The camera may have drifted on meanwhile.
    _finger.JumpTo(OnScreen(point));
    return true;
}

void CardPlayer::Play(int slot, Vec3 point)
{
    // With x at the camera, the pan below has nothing to do.
    if (IsLaneUnit(CardIn(slot).UnitType))
        point.x = CameraX();
    PanTo(point.x);
    if (IsInAction() && Hold(slot, point))
        _finger.Lift();
    // A frame passes even if the card could not be taken.
    _driver.Step();
}

void CardPlayer::HoldOne(UnitType type, Vec3 point)
{
    const auto isHeld = [&] {
        if (TapMessage() || !IsInAction())
            return false;
        const std::optional<int> wanted = FirstSlot([type](const UnitData& card) { return card.UnitType == type; });
        // Without a card of the type, a lane card is spent to bring up the next one, and slot 0 if
        // there is no lane card either.
        const int slot = wanted.value_or(FirstSlot([](auto& card) { return IsLaneUnit(card.UnitType); }).value_or(0));
        if (Mission::MissionScore < CardIn(slot).CardCost)
            return false;
        if (!wanted) {
            // Returning false makes the wait look at the changed hand again.
            Play(slot, Vec3(0));
            return false;
        }
        PanTo(point.x);
        return Hold(slot, point);
    };
    if (!_driver.WaitUntil(isHeld))
        throw LineFailed(Format("no {0} card could be taken up", EnumName(type)));
}

bool CardPlayer::TapMessage()
{
    const std::optional<Vec2> box = Widgets::TouchPoint("MissionIncomingMessage/HideMessage");
    if (box)
        _finger.Tap(*box);
    return box.has_value();
}
