#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class CardFace;
class Sprite;
struct UnitData;

/// The card under the player's finger. Over the field it shrinks and steps aside, so that the drop can be seen.
class GUIMovingCard final : public Component {
public:
    /// Takes the card up: it is held until MissionManager lets go of it.
    void StartMoving(int slot, const UnitData& unit);

    bool IsOverField = false;

private:
    void Bind(Binder& layout) override;
    void LateUpdate() override;

    Ref<CardFace> _face;
    Ref<Sprite> _rim;
    Ref<SceneObject> _refusal;
    Color _refusedRim;
    float _liftedScale = 1, _fieldScale = 1;
    Vec3 _fieldOffset{0};
    /// From 0, lifted out of the hand, to 1, over the field.
    float _aside = 0;
    float _tilt = 0;
};
