/*
 * Turns the finger's distance from a movable centre into two axes. OnPress moves the centre under
 * the finger, FollowFinger sets the target axes from the offset, and Update eases the public axes
 * towards them. Positions are kept in pixels and converted to the canvas only for placing objects.
 * OnEnable has to set the centre before Start measures the radius from it.
 */
#include "screens/battle/touch/GUIMoveTouchPadDy.h"

#include "core/Game.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/TouchArea.h"
#include "screens/battle/touch/Fingers.h"

REGISTER_COMPONENT(GUIMoveTouchPadDy);

namespace {

constexpr float kFadeRate = 2;

void PlaceAt(SceneObject& object, Vec2 pixels)
{
    object.SetPosition({Canvas::FromScreen(pixels), 0});
}

} // namespace

void GUIMoveTouchPadDy::Bind(Binder& layout)
{
    layout.Link("JoyStick", JoyStick);
    layout.Link("Background", Background);
    layout.Link("Limit", Limit);
    layout.Field("XScale", XScale);
    layout.Field("YScale", YScale);
    layout.Field("Sharpness", Sharpness);
    Distribution = layout.Required<Curve>("Distribution");

    Ref<TouchArea> area;
    layout.Sibling(area);
    Listen(area->Pressed, [this](bool pressed) { OnPress(pressed); });
}

void GUIMoveTouchPadDy::SetCenterTouchPos(Vec2 pixels)
{
    _CenterTouchPos = pixels;
    PlaceAt(Background->Object(), pixels);
    PlaceAt(*JoyStick, pixels);
}

void GUIMoveTouchPadDy::OnEnable()
{
    AxisX = AxisY = NewAxisX = NewAxisY = 0;
    IsTouched = false;
    FingerID = -1;
    SetCenterTouchPos(Canvas::ToScreen(Object().Position()));
    Background->SetAlpha(0);
}

void GUIMoveTouchPadDy::Start()
{
    // Only the horizontal distance counts: a Limit 80 pixels to the right of the centre gives a
    // radius of 80.
    PxRadiusWalk = Canvas::ToScreen(Limit->Position()).x - _CenterTouchPos.x;
}

void GUIMoveTouchPadDy::Update()
{
    if (IsTouched)
        FollowFinger();
    else
        Background->SetAlpha(Background->Alpha() - kFadeRate * Time::Delta());

    const bool isInBattle = Game::GameState == GameSTATE::MissionAction;
    AxisX = isInBattle ? XScale * Lerp(AxisX, NewAxisX, Sharpness * Time::Delta()) : 0;
    AxisY = isInBattle ? YScale * Lerp(AxisY, NewAxisY, Sharpness * Time::Delta()) : 0;
}

void GUIMoveTouchPadDy::OnPress(bool pressed)
{
    IsTouched = pressed;
    std::optional<Vec2> nearest;
    // Of several new fingers, the one nearest to the old centre wins. The centre therefore moves
    // only after the loop.
    for (const TouchEvent& touch : BegunTouches()) {
        if (!nearest || glm::distance(touch.position, _CenterTouchPos) < glm::distance(*nearest, _CenterTouchPos)) {
            nearest = touch.position;
            FingerID = touch.finger;
        }
    }

    if (pressed) {
        SetCenterTouchPos(nearest.value_or(_CenterTouchPos));
    } else {
        // Only the targets drop to 0 here. Update eases the axes back, while the knob returns at
        // once.
        NewAxisX = NewAxisY = 0;
        PlaceAt(*JoyStick, _CenterTouchPos);
    }
}

void GUIMoveTouchPadDy::FollowFinger()
{
    Background->SetAlpha(1);
    // A finger that has left the screen counts as resting on the centre, which gives an offset of
    // 0.
    const Vec2 delta = PositionOfFinger(FingerID).value_or(_CenterTouchPos) - _CenterTouchPos;
    const Vec2 AxisDelta = delta / PxRadiusWalk;
    NewAxisX = Distribution(AxisDelta.x);
    NewAxisY = Distribution(AxisDelta.y);
    // With a radius of 80, a finger 160 pixels away has a length of 2, so the knob stops at 80.
    // Inside the radius the divisor is 1 and the knob lies under the finger.
    PlaceAt(*JoyStick, _CenterTouchPos + delta / std::max(glm::length(AxisDelta), 1.0f));
}
