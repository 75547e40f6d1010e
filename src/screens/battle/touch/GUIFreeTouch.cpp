/*
 * Follows one finger through a drag and the glide after it. DoPressEvent starts and ends the
 * touch, FollowFinger measures the movement in each touched frame, and Glide then shrinks the axis
 * until it rests and MoveEnded is sent. IsMoving lasts from the first followed frame to that end.
 * OnDisable cuts a move short without sending MoveEnded.
 */
#include "screens/battle/touch/GUIFreeTouch.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/TouchArea.h"
#include "screens/battle/touch/Fingers.h"

REGISTER_COMPONENT(GUIFreeTouch);

namespace {

constexpr float kGlideRate = 60;
constexpr float kRestingSqrAxis = 0.0001f;

float SqrLength(Vec2 vector)
{
    return glm::dot(vector, vector);
}

std::optional<float> SqrPinchDistance()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2)
        return std::nullopt;
    return SqrLength(touches[0].position - touches[1].position);
}

} // namespace

void GUIFreeTouch::Bind(Binder& layout)
{
    layout.Field("TapDuration", TapDuration);
    layout.Field("Sensitivity", Sensitivity);

    Ref<TouchArea> area;
    layout.Sibling(area);
    Listen(area->Pressed, [this](bool pressed) { DoPressEvent(pressed); });
}

void GUIFreeTouch::DoPressEvent(bool pressed)
{
    // If several fingers came down in this frame, the last one is tracked. On a release with no
    // new finger the tracked one stays.
    for (const TouchEvent& touch : BegunTouches()) {
        FingerID = touch.finger;
        PrevTouchPos = touch.position;
    }
    touchCount = static_cast<int>(Input::Touches().size());
    initTouchSqrDist = SqrPinchDistance().value_or(initTouchSqrDist);

    IsTouched = pressed;
    if (pressed) {
        StartPressTime = Time::Now();
        return;
    }
    // A press of 0.1 seconds counts as a tap with the default duration, provided no move has begun
    // or the axis is shorter than 1.
    if (Time::Now() - StartPressTime < TapDuration && (!IsMoving || SqrLength(AxisSmooth) < 1))
        Tapped.emit(Input::PointerPosition());
    StartPressTime = 0;
    ExactDelta = Vec2(0);
}

void GUIFreeTouch::FollowFinger()
{
    // The stored position advances with each call, so an extra call within a frame counts no
    // movement twice. If the finger is gone, the last delta stays in use until the release
    // arrives.
    if (const std::optional<Vec2> position = PositionOfFinger(FingerID))
        ExactDelta = *position - std::exchange(PrevTouchPos, *position);
    // Scaled as it is used, since a window can change its size.
    AxisSmooth = ExactDelta * Sensitivity * DragScale();
    if (!std::exchange(IsMoving, true))
        MoveBegan.emit(Input::PointerPosition());
    ReportMove();
}

void GUIFreeTouch::Update()
{
    if (IsTouched)
        FollowFinger();
    else if (IsMoving)
        Glide();
}

void GUIFreeTouch::OnDisable()
{
    IsTouched = IsMoving = false;
    AxisSmooth = ExactDelta = Vec2(0);
}

/// In real time: while a message stops the game, the axis would otherwise never come to rest.
void GUIFreeTouch::Glide()
{
    // With a smoothing of 10 and a frame of 1/60 second, the axis loses a tenth of its length per
    // frame. A smoothing of 0 clears it at once.
    AxisSmooth = Lerp(AxisSmooth, Vec2(0), Smoothing > 0 ? kGlideRate / Smoothing * Time::RealDelta() : 1);
    if (SqrLength(AxisSmooth) >= kRestingSqrAxis)
        return ReportMove();
    IsMoving = false;
    MoveEnded.emit(Input::PointerPosition());
}

void GUIFreeTouch::ReportMove()
{
    // The count dates from the last press or release. If it says two but fewer fingers are down
    // now, nothing is sent.
    if (touchCount < 2)
        Moved.emit(AxisSmooth, Input::PointerPosition());
    else if (const std::optional<float> distance = SqrPinchDistance())
        Zoomed.emit(*distance - std::exchange(initTouchSqrDist, *distance));
}
