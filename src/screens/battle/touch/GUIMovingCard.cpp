/*
 * Shows the held card at the pointer. StartMoving puts the card into MissionManager and turns this
 * object on, and LateUpdate then moves, tilts and scales it in each frame. IsOverField is set from
 * outside, and together with the card's CanSpawn it decides the look. The object hides on
 * CardReleased, or once no card is held.
 */
#include "screens/battle/touch/GUIMovingCard.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "gui/cards/CardFace.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(GUIMovingCard);

namespace {

constexpr float kEaseRate = 14;
constexpr float kTiltPerUnitMoved = -0.9f, kSteepestTilt = 16;

Vec3 PointerOnCanvas()
{
    return {Canvas::FromScreen(Input::PointerPosition()), 0};
}

} // namespace

void GUIMovingCard::Bind(Binder& layout)
{
    layout.Link("Face", _face);
    layout.Link("Rim", _rim);
    layout.Link("Refusal", _refusal);
    layout.Field("refusedRim", _refusedRim);
    layout.Field("liftedScale", _liftedScale);
    layout.Field("fieldScale", _fieldScale);
    layout.Field("fieldOffset", _fieldOffset);
    Listen(MissionManager::CardReleased, [this] { Object().SetActive(false); });
}

void GUIMovingCard::StartMoving(int slot, const UnitData& unit)
{
    // Only the address of the unit is kept, so its data must outlive the hold.
    MissionManager::MovingCard = HeldCard{.MyUnitData = &unit, .CardSlot = slot};
    _face->ShowUnit(unit, Mission::PlayerUnits[unit.UID].Level);
    _face->HideRank();
    IsOverField = false;
    _aside = _tilt = 0;
    // Placed before it is turned on, so that it does not appear where the last card was let go.
    Object().SetPosition(PointerOnCanvas());
    Object().SetActive(true);
}

void GUIMovingCard::LateUpdate()
{
    // The end of the battle takes the card away without a release.
    if (!MissionManager::HasMovingCard())
        return Object().SetActive(false);

    const float ease = kEaseRate * Time::RealDelta();
    // Must be read before the object moves to the pointer below, or it would be 0.
    const float moved = PointerOnCanvas().x - Object().Position().x;
    // A pointer 10 units to the right aims at a tilt of -9 degrees, and one 30 units away at -16
    // instead of -27. At rest the card straightens again.
    _tilt = Lerp(_tilt, std::clamp(moved * kTiltPerUnitMoved, -kSteepestTilt, kSteepestTilt), ease);
    _aside = Lerp(_aside, IsOverField ? 1.0f : 0.0f, ease);

    Object().SetPosition(PointerOnCanvas());
    SceneObject& face = _face->Object();
    // The offset goes on the face alone. The object itself stays under the pointer, so the tilt
    // measures only the finger's movement.
    face.SetLocalPosition(_fieldOffset * _aside);
    face.SetLocalScale(Lerp(_liftedScale, _fieldScale, _aside));
    face.SetLocalEulerAngles({0, 0, _tilt});

    // CanSpawn is false over the hand too, but there the card is just going back and must not look
    // refused.
    const bool isRefused = IsOverField && !MissionManager::MovingCard->CanSpawn;
    _rim->SetColor(isRefused ? _refusedRim : Color::White());
    _refusal->SetActive(isRefused);
}
