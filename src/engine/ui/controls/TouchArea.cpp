/*
 * Gives a sibling widget a touch box and counts the fingers on it.
 */
#include "engine/ui/controls/TouchArea.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(TouchArea);

Box TouchArea::TouchBox() const
{
    // Shrinking by the negated margin widens the box where the margin is positive.
    return _widget->LocalBox().Shrunk({-_margin.left, -_margin.top, -_margin.right, -_margin.bottom});
}

Widget& TouchArea::GetWidget() const
{
    return *_widget;
}

void TouchArea::Bind(Binder& layout)
{
    layout.Sibling(_widget);
    layout.Field("margin", _margin);
    layout.Field("touchable", _touchable);
}

void TouchArea::Press(bool down)
{
    // Counted first, so that IsPressed is already up to date in OnPress and in listeners.
    _fingers += down ? 1 : -1;
    OnPress(down);
    Pressed.emit(down);
}
