/*
 * Moves a content object along one axis of a clipping view, by finger, wheel, bar, spring or
 * momentum. Drags and the position setters act at once; LateUpdate then either measures the drag's
 * speed or lets Glide carry the content on, and finally brings the bar in line. Starting a spring
 * clears the velocity, and a drag cancels the spring. The ends are measured from the content's
 * children each time they are needed, so rows can come and go without notice.
 */
#include "engine/ui/controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/layout/Extent.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kReturnRate = 12;
constexpr float kVelocitySmoothing = 25;

/// Beyond an end, the content follows the finger by this share.
constexpr float kRubberBand = 0.4f;
constexpr float kRestingSpeed = 8;
constexpr float kCatchingSpeed = 250;
constexpr float kArrived = 0.1f;
constexpr float kWheelStep = 120;
constexpr float kWheelStrength = 16;
/// A screen that keeps its bar just off the ends changes it by no more than this.
constexpr float kBarNudge = 0.0015f;

// Covers a share of the way that depends on the time passed, so the motion looks alike at any
// frame rate: at rate 12, a frame of 1/60 second covers about 18%. The last 0.1 is skipped, or the
// target would only be neared and not reached.
float Approach(float from, float to, float rate, float seconds)
{
    const float next = Lerp(from, to, 1 - std::exp(-rate * seconds));
    return std::abs(to - next) < kArrived ? to : next;
}

} // namespace

float ScrollView::Range::Clamp(float position) const
{
    // For a horizontal view the start is the greater number, and std::clamp needs its bounds in
    // order.
    return std::clamp(position, std::min(start, end), std::max(start, end));
}

SceneObject& ScrollView::Content() const
{
    return *_content;
}

float ScrollView::Position() const
{
    return _content->LocalPosition()[Axis()];
}

void ScrollView::SetPosition(float position)
{
    // A spring or velocity left over would carry the content away again in the next LateUpdate.
    _spring.reset();
    _velocity = 0;
    MoveTo(position);
}

void ScrollView::SpringTo(float position, float strength)
{
    _spring = {position, strength};
    _velocity = 0;
}

void ScrollView::SpringToStart(float strength)
{
    SpringTo(MeasureRange().start, strength);
}

void ScrollView::CenterOn(float contentCoordinate)
{
    // A point of the content lies at position + coordinate * scale. With the view's centre at 0
    // and a scale of 1, a row at -300 therefore needs position 300, before clamping.
    SetPosition(MeasureRange().Clamp(GetWidget().LocalBox().Center()[Axis()] -
                                     contentCoordinate * _content->LocalScale()[Axis()]));
}

float ScrollView::Value() const
{
    const Range range = MeasureRange();
    return InverseLerp(range.start, range.end, Position());
}

void ScrollView::SetValue(float value)
{
    const Range range = MeasureRange();
    SetPosition(Lerp(range.start, range.end, value));
}

void ScrollView::Bind(Binder& layout)
{
    TouchArea::Bind(layout);
    layout.Link("content", _content);
    layout.Field("direction", _direction);
    layout.Field("padding", _padding);
    if (layout.Setting("bar")) {
        layout.Link("bar", _bar);
        Listen(_bar->Changed, [this] { FollowBar(); });
    }
    _home = Position();
    GetWidget().SetClips(true);
}

void ScrollView::Awake()
{
    // Content that is pinned to an edge of the view learns its place only now.
    if (Widget* content = _content->Get<Widget>()) {
        // The view goes first, since its size can decide where content pinned to it ends up.
        GetWidget().UpdateAnchors();
        content->UpdateAnchors();
        _home = Position();
    }
}

void ScrollView::LateUpdate()
{
    const Range range = MeasureRange();
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0.0f);
    // A finger at rest feeds in zeros, so a pause before lifting takes the fling away. Movement
    // from the frame of the release still counts, though the drag is over by then. Zero seconds
    // must not reach the division.
    if (seconds > 0 && (_dragged || dragged != 0))
        _velocity = Approach(_velocity, dragged / seconds, kVelocitySmoothing, seconds);
    else
        Glide(range, seconds);

    if (_bar) {
        const float length = GetWidget().Size()[Axis()];
        // A view of 400 with 600 left to scroll shows 400 / 1000, so the thumb gets 0.4 of the
        // track.
        _bar->Follow(InverseLerp(range.start, range.end, Position()),
                     Clamp01(length / (length + std::abs(range.end - range.start))));
    }
}

bool ScrollView::Catch()
{
    return std::abs(std::exchange(_velocity, 0.0f)) > kCatchingSpeed;
}

float ScrollView::Along(Vec2 canvasDelta) const
{
    Placement placement = GetWidget().CanvasPlacement();
    // A movement has no place of its own, so only the rotation and scale may act on it.
    placement.origin = Vec2(0);
    return placement.IsFlat() ? 0 : placement.Inverse().Apply(canvasDelta)[Axis()];
}

void ScrollView::DragBy(float distance)
{
    const Range range = MeasureRange();
    const auto beyond = [&](float position) { return position - range.Clamp(position); };
    // Undoes the rubber band to find where the finger would have the content, adds the movement,
    // and applies the band again. With an end at 100 and the content at 108, the finger stands at
    // 120; 10 more makes 130, and the content goes to 112.
    const float finger = range.Clamp(Position()) + beyond(Position()) / kRubberBand + distance;
    const float position = range.Clamp(finger) + beyond(finger) * kRubberBand;
    _dragged = true;
    _spring.reset();
    // Counts what the content moves, not the finger, so a fling starts at the visible speed. It
    // must come before MoveTo, while Position still gives the old place.
    _draggedThisFrame += position - Position();
    MoveTo(position);
}

void ScrollView::Turn(float wheelNotches)
{
    const float step = _direction == ScrollDirection::Vertical ? -kWheelStep : kWheelStep;
    // Notches add to the target still being approached, so quick turns add up. That target is
    // clamped first, or turns past an end would pile up and have to be turned back.
    SpringTo(MeasureRange().Clamp(_spring ? _spring->target : Position()) + wheelNotches * step, kWheelStrength);
}

ScrollView::Range ScrollView::MeasureRange() const
{
    const std::optional<Box> extent = ExtentOfChildren(*_content);
    if (!extent)
        return {_home, _home};
    const Box view = GetWidget().LocalBox().Shrunk(_padding);
    const float scale = _content->LocalScale()[Axis()];
    // With a view from -200 to 200, a home of 200 and unscaled rows from -900 to 0, the lowest
    // position is 200 and the highest -200 + 900 = 700. Rows shorter than the view leave both at
    // 200, and nothing scrolls.
    const float lowest = std::min(_home, view.max[Axis()] - extent->max[Axis()] * scale);
    const float highest = std::max(_home, view.min[Axis()] - extent->min[Axis()] * scale);
    return _direction == ScrollDirection::Vertical ? Range{lowest, highest} : Range{highest, lowest};
}

void ScrollView::MoveTo(float position)
{
    Vec3 local = _content->LocalPosition();
    if (std::exchange(local[Axis()], position) != position)
        _content->SetLocalPosition(local);
}

void ScrollView::Glide(const Range& range, float seconds)
{
    if (_spring) {
        // Clamped anew each frame, because the range can change while the spring runs. The exact
        // comparison below works because Approach lands on its target.
        const float target = range.Clamp(_spring->target);
        MoveTo(Approach(Position(), target, _spring->strength, seconds));
        if (Position() == target)
            _spring.reset();
        return;
    }
    const float position = Position() + _velocity * seconds;
    const float inRange = range.Clamp(position);
    // Beyond an end the speed dies ten times as fast. Within the range, position and inRange are
    // equal, so the pull back below changes nothing there.
    _velocity *= std::exp(-(position == inRange ? kFriction : kFrictionBeyondEnd) * seconds);
    // Exponential decay alone would not come to rest.
    if (std::abs(_velocity) < kRestingSpeed)
        _velocity = 0;
    MoveTo(Approach(position, inRange, kReturnRate, seconds));
}

void ScrollView::FollowBar()
{
    const float shown = Value();
    // With the view at 0, a bar at 0.001 is taken for such a nudge and ignored, while 0.002 moves
    // the view. Reacting to a nudge would also stop a running spring or fling, since SetValue
    // clears both.
    const bool nudgedOffAnEnd =
        (shown < kBarNudge || shown > 1 - kBarNudge) && std::abs(_bar->Value() - shown) < kBarNudge;
    if (!_dragged && !nudgedOffAnEnd)
        SetValue(_bar->Value());
}
