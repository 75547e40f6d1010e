/*
 * Keeps a box's size, pivot, look and anchors, and tells the canvas when something that its
 * arrangement depends on changes. Settings arrive through Bind or the setters. UpdateAnchors then
 * works out the target box in the parent's space, and moves and resizes the widget only when that
 * box differs from the last one applied. The widget is also registered as its object's face, which
 * is how Of finds it.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"

REGISTER_COMPONENT(Widget);

Widget* Widget::Of(const SceneObject& object)
{
    return static_cast<Widget*>(object.Face());
}

Widget::~Widget()
{
    // The face may be another widget of the same object that registered first, and that one has to
    // stay.
    if (Object().Face() == this)
        Object().SetFace(nullptr);
}

Placement Widget::CanvasPlacement() const
{
    return Placement::Of(Object().WorldMatrix());
}

void Widget::SetAnchorOffset(Edge edge, float offset)
{
    AnchorToChange(edge).offset = offset;
}

void Widget::SetAnchorShare(Edge edge, float share)
{
    AnchorToChange(edge).share = share;
}

void Widget::FollowAnchors()
{
    // While the target stands still, the position is free to be animated.
    const std::optional<Box> target = AnchorTargetBox();
    // There is no target while the parent is scaled flat; the widget then keeps its last
    // placement.
    if (!target || target == _anchoredTo)
        return;
    _anchoredTo = target;
    Canvas::MarkChanged();

    const Vec3 old = Object().LocalPosition();
    Vec2 position(old);
    _anchors.Apply(*target, _pivot, position, _size);
    Object().SetLocalPosition(Vec3(position, old.z));
}

bool Widget::SetProperty(std::string_view name, float value)
{
    if (name == "alpha")
        SetAlpha(value);
    else if (name == "width")
        SetWidth(value);
    else if (name == "height")
        SetHeight(value);
    else
        return false;
    return true;
}

void Widget::Bind(Binder& layout)
{
    Pivot pivot = Pivot::Center;
    layout.Field("size", _size);
    layout.Field("pivot", pivot);
    layout.Field("color", _color);
    layout.Field("alpha", _alpha);
    layout.Field("depth", _depth);
    layout.Field("clip", _clips);
    SetPivot(pivot);
    // The anchors are bound with the size just read, so this has to come after the size field.
    _anchors.Bind(layout, Vec2(Object().LocalPosition()), _size);
    _anchored = !_anchors.IsEmpty();
    Register();
}

void Widget::Awake()
{
    Register();
}

void Widget::Register()
{
    // An object keeps the widget that it was first given.
    if (!Object().Face())
        Object().SetFace(this);
}

void Widget::OnEnable()
{
    Canvas::MarkChanged();
    UpdateAnchors();
}

void Widget::OnDisable()
{
    Canvas::MarkChanged();
}

Paint Widget::PaintWith(const std::array<Color, 2>& gradient) const
{
    return {.bottom = _color * gradient[1], .top = _color * gradient[0]};
}

Anchor& Widget::AnchorToChange(Edge edge)
{
    Canvas::MarkChanged();
    // Without this, FollowAnchors would find the target box unchanged and skip the new anchor.
    _anchoredTo.reset();
    _anchored = true;
    return _anchors[edge] ? *_anchors[edge] : _anchors[edge].emplace();
}

std::optional<Box> Widget::AnchorTargetBox() const
{
    // Climbs to the nearest widget above that has a size. The direct parent's local box is already
    // in the wanted space. A box from farther up, or the canvas bounds when no such widget is
    // found or the target is not the parent, is taken in canvas space and brought back through the
    // inverse of the parent's placement, which a flat one does not have.
    SceneObject* parent = Object().Parent();
    Box onCanvas = Canvas::Bounds();
    for (SceneObject* above = parent; above && _anchors.target == AnchorTarget::Parent; above = above->Parent()) {
        const Widget* widget = Of(*above);
        if (!widget || widget->_size == Vec2(0))
            continue;
        if (above == parent)
            return widget->LocalBox();
        onCanvas = widget->CanvasBox();
        break;
    }
    const Placement space = parent ? Placement::Of(parent->WorldMatrix()) : Placement();
    return space.IsFlat() ? std::nullopt : std::optional(space.Inverse().Apply(onCanvas));
}
