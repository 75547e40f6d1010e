#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// The pad behind the battle display. It turns touches into a drag axis that glides to rest after the finger lifts.
class GUIFreeTouch final : public Component {
public:
    /// A press or release, of the pad itself or of a hand card on its behalf.
    void DoPressEvent(bool pressed);
    /// Reports the tracked finger now instead of in the pad's next frame.
    void FollowFinger();

    // Positions are the pointer's, in pixels.
    Signal<Vec2> Tapped, MoveBegan;
    /// `AxisSmooth` and the position, once in each frame of a move.
    Signal<Vec2, Vec2> Moved;
    Signal<Vec2> MoveEnded;
    /// In place of Moved while two fingers are down: the change of their squared distance.
    Signal<float> Zoomed;

    /// How long the axis glides; with 0 the move ends in the frame of the release.
    float Smoothing = 10;
    Vec2 AxisSmooth{0};

private:
    void Bind(Binder& layout) override;
    void Update() override;
    void OnDisable() override;

    void Glide();
    void ReportMove();

    float TapDuration = 0.125f;
    float Sensitivity = 1;
    /// In pixels, since the last frame.
    Vec2 ExactDelta{0};
    Vec2 PrevTouchPos{0};
    bool IsTouched = false, IsMoving = false;
    int FingerID = -1;
    int touchCount = 0;
    float initTouchSqrDist = 0;
    float StartPressTime = 0;
};
