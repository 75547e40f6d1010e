/*
 * Measures how far the tracked finger moved since the last frame, bends that through the curve and
 * eases both axes towards the result. OnPress must note the finger and its position first, as
 * Update measures from there.
 */
#include "screens/battle/touch/GUILookTouchPad.h"

#include <cmath>

#include "core/Game.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/TouchArea.h"
#include "screens/battle/touch/Fingers.h"

REGISTER_COMPONENT(GUILookTouchPad);

void GUILookTouchPad::Bind(Binder& layout)
{
    layout.Field("Sensitivity", Sensitivity);
    layout.Field("SettingSensitivity", SettingSensitivity);
    layout.Field("Smoothing", Smoothing);
    curve = layout.Required<Curve>("curve");

    Ref<TouchArea> area;
    layout.Sibling(area);
    Listen(area->Pressed, [this](bool pressed) { OnPress(pressed); });
}

void GUILookTouchPad::OnEnable()
{
    AxisX = AxisY = 0;
    IsTouched = false;
    FingerID = -1;
}

void GUILookTouchPad::Update()
{
    if (IsTouched) {
        const Vec2 position = PositionOfFinger(FingerID).value_or(Vec2(0));
        const Vec2 AxisDelta =
            (position - std::exchange(PrevTouchPos, position)) * SettingSensitivity * Sensitivity * DragScale();
        // The share is per frame and does not depend on frame time: a smoothing of 4 covers a
        // quarter of the way each frame.
        AxisX = Lerp(AxisX, SensitivityFunction(AxisDelta.x), 1 / Smoothing);
        AxisY = Lerp(AxisY, SensitivityFunction(AxisDelta.y), 1 / Smoothing);
    }
    // The finger is still followed outside a running battle, so its movement there causes no jump
    // when the battle resumes.
    if (!IsTouched || Game::GameState != GameSTATE::MissionAction)
        AxisX = AxisY = 0;
}

void GUILookTouchPad::OnPress(bool pressed)
{
    IsTouched = pressed;
    for (const TouchEvent& touch : BegunTouches()) {
        FingerID = touch.finger;
        PrevTouchPos = touch.position;
    }
}

float GUILookTouchPad::SensitivityFunction(float delta) const
{
    // The curve sees only the size of the movement, and the sign is put back afterwards, so both
    // directions respond alike.
    return std::copysign(curve(std::abs(delta)), delta);
}
