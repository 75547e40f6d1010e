#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "gui/motion/MotionCurve.h"

class Label;
class Sprite;

/// A speech bubble that swings in beside a chest to say what a tap would do. Its owner switches it off.
class GUIChestTip final : public Component {
public:
    /// A hidden copy of this tip. A mirror of -1 makes it point the other way.
    GUIChestTip& CloneUnder(SceneObject& parent, Vec3 localPosition, float newMirror) const;
    void Init(float newMirror);
    /// Ignored while the tip is showing.
    void Show(std::string_view label);

private:
    void Bind(Binder& layout) override;
    void Update() override;

    float scale = 1, mirror = 1;
    float delay = 2;
    float startTime = 1;
    MotionCurve _swing, _bubbleAlpha, _textAlpha;
    Ref<Label> lblMain;
    Ref<Sprite> _mySprite;
};
