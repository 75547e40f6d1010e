/*
 * Gives a drag on the pad one of two uses: with no card held it pans the mission camera, and with
 * one held it looks for the ground under the pointer and previews the drop there. A card goes
 * through PickUp, then FreeTouch_Move, then FreeTouch_EndMove, which hands it to
 * MissionManager::DropCard. The held card lives in MissionManager. Each move writes its verdict
 * into CanSpawn, and the last one written counts at the drop.
 */
#include "screens/battle/touch/BattleTouch.h"

#include "core/Game.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/physics/Collider.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "gui/GUIManager.h"
#include "screens/battle/touch/DropSlots.h"
#include "screens/battle/touch/GUIFreeTouch.h"
#include "screens/battle/touch/GUIMovingCard.h"
#include "stage/MissionManager.h"
#include "stage/effects/BombEffect.h"
#include "stage/world/MissionCamera.h"

REGISTER_COMPONENT(BattleTouch);

namespace {

constexpr float kPanSmoothing = 10;
constexpr float kRayLength = 1000;

// Guards the handlers below, which go on to use MissionManager::Me without a check of their own.
bool IsBattleShown()
{
    return GUIManager::SectionNow() == SECTION::MissionAction && MissionManager::Me;
}

void HidePreviews()
{
    MissionManager::Me->HighlightLane(std::nullopt);
    MissionManager::Me->HideSpawnEffects();
    for (SceneObject* marker : MissionManager::Me->debugTrans)
        marker->SetActive(false);
}

void PreviewBomb(const UnitData& bomb, Vec3 point)
{
    MissionManager& field = *MissionManager::Me;
    // Show is called only while the effect is inactive, so a drag across the field does not start
    // it again on each move.
    if (!field.spawnEffectBomb->Object().ActiveSelf())
        field.spawnEffectBomb->Show(bomb.Texture, bomb.Radius, !Mission::IamHost);
    if (!Game::IsDebugging())
        return;
    // Eight markers would stand 45 degrees apart, in a circle of the bomb's radius around the
    // point.
    const float degreesApart = 360 / static_cast<float>(field.debugTrans.size());
    for (float place = 0; SceneObject * marker : field.debugTrans) {
        marker->SetPosition(point + AngleAxis(degreesApart * place++, -kUp) * kRight * static_cast<float>(bomb.Radius));
        marker->SetActive(true);
    }
}

} // namespace

void BattleTouch::Bind(Binder& layout)
{
    layout.Sibling(FreeTouch);
    layout.Link("MovingCard", MovingCard);
    layout.Link("handArea", _handArea);
    layout.Field("LayerLevel", LayerLevel);
    layout.Field("colSpawnOK", colSpawnOK);
    layout.Field("colSpawnBlock", colSpawnBlock);
    matSpawnEffect = layout.Required<std::shared_ptr<Material>>("matSpawnEffect");

    Listen(FreeTouch->Moved, [this](Vec2 axisSmooth, Vec2 pointer) { FreeTouch_Move(axisSmooth, pointer); });
    Listen(FreeTouch->MoveEnded, [this](Vec2) { FreeTouch_EndMove(); });
}

// On a press the pad only notes the new finger and starts no drag, so that PickUp can follow it
// later. On letting go this clears the touch, and the move runs to its end.
void BattleTouch::TouchHand()
{
    FreeTouch->DoPressEvent(false);
}

void BattleTouch::PickUp(int slot, const UnitData& unit)
{
    if (!IsBattleShown())
        return;
    HidePreviews();
    // The card must be held before FollowFinger reports a move, or FreeTouch_Move would take that
    // move for a camera pan.
    MovingCard->StartMoving(slot, unit);
    FreeTouch->DoPressEvent(true);
    // Without a glide the move ends in the frame of the release, so the card drops where it was
    // let go. The next pan sets the smoothing back.
    FreeTouch->Smoothing = 0;
    // A flick may be over before the pad's next frame, and only a move that has begun can end in a drop.
    FreeTouch->FollowFinger();
    Audio::PlayInterfaceSound("whoosh", 0.4f, 1.3f);
}

void BattleTouch::PutBack()
{
    if (!MissionManager::HasMovingCard())
        return;
    // Cleared before DropCard, so that a verdict left by the last preview cannot play the card.
    MissionManager::MovingCard->CanSpawn = false;
    HidePreviews();
    MissionManager::DropCard();
}

void BattleTouch::FreeTouch_Move(Vec2 axisSmooth, Vec2 pointer)
{
    if (!IsBattleShown())
        return;
    if (!MissionManager::HasMovingCard()) {
        FreeTouch->Smoothing = kPanSmoothing;
        MissionManager::MissionCam->MoveCam(axisSmooth.x);
        return;
    }

    HeldCard& card = *MissionManager::MovingCard;
    const std::optional<Vec3> point = GroundUnder(pointer);
    // Reset on each move, since Preview runs only over the ground: a card dragged from a good spot
    // back to the hand must not stay playable.
    card.CanSpawn = false;
    MovingCard->IsOverField = point.has_value();
    if (point)
        Preview(card, *point);
    else
        HidePreviews();
}

void BattleTouch::FreeTouch_EndMove()
{
    if (!IsBattleShown())
        return;
    // A card let go over the hand or off the ground makes neither sound. The end of a camera pan
    // comes through here too, with no card held.
    if (MissionManager::HasMovingCard() && MovingCard->IsOverField)
        Audio::PlayInterfaceSound(MissionManager::MovingCard->CanSpawn ? "card-drop" : "error");
    HidePreviews();
    MissionManager::DropCard();
}

std::optional<Vec3> BattleTouch::GroundUnder(Vec2 pointer) const
{
    // Tested before the ray, because the ground may well continue behind the hand.
    if (_handArea->CanvasBox().Contains(Canvas::FromScreen(pointer)))
        return std::nullopt;
    const Ray ray = MissionManager::MissionCam->Cam->ScreenPointToRay(pointer);
    const std::optional<RayHit> hit = Collider::Raycast(ray, kRayLength, LayerLevel);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void BattleTouch::Preview(HeldCard& card, Vec3 point)
{
    MissionManager& field = *MissionManager::Me;
    const UnitType type = card.MyUnitData->UnitType;
    // A trap or tower needs a free slot near the point. Other types take the point itself, so over
    // the ground they can be dropped anywhere.
    const std::optional<Vec3> spot = DropSlots::AreNeededBy(type) ? DropSlots::Near(type, point) : point;
    card.CanSpawn = spot.has_value();
    // With no slot in reach the indicator stays at the point, in the blocking colour.
    field.spawnIndicator->SetPosition(spot.value_or(point));
    matSpawnEffect->SetColor(Material::kColor, card.CanSpawn ? colSpawnOK : colSpawnBlock);

    if (DropSlots::AreNeededBy(type)) {
        field.spawnEffectBuilding->SetActive(true);
    } else if (type == UnitType::Bomb) {
        PreviewBomb(*card.MyUnitData, point);
    } else {
        // Stored in the card on each move, so at the drop it holds the lane that was highlighted
        // last.
        card.WayLineNo = Mission::DropPosToWayLine(point);
        field.HighlightLane(card.WayLineNo);
        field.spawnEffectUnit->SetActive(true);
    }
}
