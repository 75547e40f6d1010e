/*
 * Turns touch events and the wheel into presses, drags, clicks and scrolling. A finger that lands
 * on a control gets a record of that control and of the scroll view around it, kept until it
 * lifts. It starts as a press; once it has moved far enough along the view, the control is let go
 * and the view takes the rest of the movement. Input is in pixels, records are in canvas points,
 * and controls are told points in their own plane.
 */
#include "engine/ui/TouchRouter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"

namespace {

/// A finger that moves less than this along a scroll view is still tapping.
constexpr float kScrollThreshold = 12;

ScrollView* ScrollViewAround(const TouchArea* area)
{
    ScrollView* view = area ? area->Object().GetInParents<ScrollView>() : nullptr;
    return view && view->IsTouchable() ? view : nullptr;
}

} // namespace

// Arranges anew and goes from front to back, so the first match is the one on top. An area that is
// clipped away at the point or not touchable is passed over, and one behind it can be hit.
TouchArea* TouchRouter::HitAt(Vec2 pixels)
{
    const Vec2 point = Canvas::FromScreen(pixels);
    const std::span<const ShownWidget> widgets = Canvas::Arrange();
    for (auto shown = widgets.rbegin(); shown != widgets.rend(); ++shown) {
        TouchArea* area = shown->widget->Object().Get<TouchArea>();
        // Tested where it rests, so that a sunken button does not slip from under the finger.
        if (area && area->IsTouchable() && shown->clip.Contains(point) &&
            area->TouchBox().Contains(shown->widget->CanvasPlacement().Inverse().Apply(point)))
            return area;
    }
    return nullptr;
}

void TouchRouter::Update()
{
    for (const TouchEvent& event : Input::TouchEvents()) {
        const auto known = std::ranges::find(_fingers, event.finger, &Finger::id);
        if (known != _fingers.end()) {
            // A finger that begins again while still on record is not moved: its old touch is
            // lifted without a click, and a new one starts below.
            if (event.phase != TouchEvent::Phase::Began)
                Move(*known, event.position);
            if (event.phase == TouchEvent::Phase::Moved)
                continue;
            // Copied because the record goes with the erase, and `Lift` still needs it.
            const Finger finger = *known;
            _fingers.erase(known);
            // Decided before the release, so that nothing the control does then can change where
            // the finger ended. A finger that scrolled has no area left and so never clicks.
            const bool clicks =
                event.phase == TouchEvent::Phase::Ended && finger.area && HitAt(event.position) == finger.area;
            Lift(finger);
            // Of several fingers on one control, only the last to leave clicks it.
            if (clicks && finger.area && !finger.area->IsPressed())
                finger.area->OnClick();
        }
        if (event.phase == TouchEvent::Phase::Began)
            Begin(event.finger, event.position);
    }

    if (Input::Wheel() != 0)
        if (ScrollView* view = ScrollViewAround(HitAt(Input::PointerPosition())))
            view->Turn(Input::Wheel());
}

void TouchRouter::Begin(int id, Vec2 pixels)
{
    TouchArea* area = HitAt(pixels);
    // A touch anywhere else, even on nothing, takes the focus from the field.
    if (InputField* field = InputField::Focused(); field && field != area)
        field->Blur();
    if (!area)
        return;

    ScrollView* view = area->KeepsDrags() ? nullptr : ScrollViewAround(area);
    // One finger holds a view at a time. A second one on it is ignored entirely: it gets no record
    // and presses nothing.
    const bool viewIsTaken =
        view && std::ranges::any_of(_fingers, [view](const Finger& other) { return other.view == view; });
    if (viewIsTaken)
        return;

    const Vec2 point = Canvas::FromScreen(pixels);
    Finger& finger = _fingers.emplace_back(Finger{id, point, point, area, view});
    // When the view is caught, the finger scrolls from the start, and the control under it is
    // neither pressed nor clicked.
    if (view && view->Catch()) {
        finger.area = nullptr;
        finger.scrolls = true;
        return;
    }
    area->Press(true);
    Point(*area, point);
}

void TouchRouter::Move(Finger& finger, Vec2 pixels)
{
    const Vec2 point = Canvas::FromScreen(pixels);
    Vec2 delta = point - std::exchange(finger.last, point);
    if (delta == Vec2(0))
        return;
    // Measured from where the finger landed, not from its last step. After steps of 5, 5 and 4
    // along the view the distance is 14, which is over 12, so the control is released and the view
    // moves by all 14 to catch up. Until then the control receives the drags.
    if (finger.view && !finger.scrolls && std::abs(finger.view->Along(point - finger.start)) > kScrollThreshold) {
        StartScrolling(finger);
        delta = point - finger.start;
    }

    if (finger.view && finger.scrolls) {
        finger.view->DragBy(finger.view->Along(delta));
    } else if (finger.area) {
        Point(*finger.area, point);
        finger.area->Dragged.emit(delta);
    }
}

void TouchRouter::StartScrolling(Finger& finger)
{
    finger.scrolls = true;
    // Taken off the record as it is released, so that `Lift` does not release it again.
    if (TouchArea* area = std::exchange(finger.area, nullptr))
        area->Press(false);
}

void TouchRouter::Lift(const Finger& finger)
{
    if (finger.view)
        finger.view->Release();
    if (finger.area)
        finger.area->Press(false);
}

void TouchRouter::Point(TouchArea& area, Vec2 point)
{
    const Placement placement = area.GetWidget().CanvasPlacement();
    // A plane seen edge-on or scaled to nothing has no inverse, so the control is not told of the
    // point.
    if (!placement.IsFlat())
        area.OnPointAt(placement.Inverse().Apply(point));
}
