#pragma once

#include "engine/scene/Clickable.h"
#include "engine/ui/Box.h"

class Widget;

/// Makes the widget on its object take the touches that fall on it. With nobody listening it just blocks them.
class TouchArea : public Clickable {
public:
    /// True when a finger comes down on it; false when that finger lifts, wherever that is, or starts to scroll.
    Signal<bool> Pressed;
    /// How far a finger that came down on it has moved, in canvas units.
    Signal<Vec2> Dragged;

    bool IsPressed() const { return _fingers > 0; }
    /// An area that is not touchable lets touches through to what lies behind, and looks the same.
    bool IsTouchable() const { return _touchable && Enabled(); }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    /// In the object's own space.
    Box TouchBox() const;
    Widget& GetWidget() const;

protected:
    void Bind(Binder& layout) override;

    // Points are in the object's own space.
    virtual void OnPress(bool /*down*/) {}
    /// When the finger comes down, and whenever it moves.
    virtual void OnPointAt(Vec2 /*point*/) {}
    virtual void OnClick() { Clicked.emit(); }
    /// Whether a drag stays with this area instead of moving the scroll view around it.
    virtual bool KeepsDrags() const { return false; }

private:
    friend class TouchRouter;

    void Press(bool down);

    Ref<Widget> _widget;
    Insets _margin;
    bool _touchable = true;
    int _fingers = 0;
};
