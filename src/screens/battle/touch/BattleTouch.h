#pragma once

#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Layer.h"
#include "engine/scene/Component.h"

class GUIFreeTouch;
class GUIMovingCard;
class Material;
class Widget;
struct HeldCard;
struct UnitData;

/// What a finger does in a battle: it pans the camera, or carries a card, previews its drop and plays it.
class BattleTouch final : public Component {
public:
    /// A hand card was pressed or let go.
    void TouchHand();
    void PickUp(int slot, const UnitData& unit);
    /// Returns a held card to the hand.
    void PutBack();

private:
    void Bind(Binder& layout) override;

    void FreeTouch_Move(Vec2 axisSmooth, Vec2 pointer);
    void FreeTouch_EndMove();

    std::optional<Vec3> GroundUnder(Vec2 pointer) const;
    void Preview(HeldCard& card, Vec3 point);

    Ref<GUIFreeTouch> FreeTouch;
    Ref<GUIMovingCard> MovingCard;
    /// It hides the ground, so that a card brought back to it is not played.
    Ref<Widget> _handArea;
    LayerMask LayerLevel;
    std::shared_ptr<Material> matSpawnEffect;
    Color colSpawnOK, colSpawnBlock;
};
