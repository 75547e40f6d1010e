#include "engine/ui/Widget.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/draw/Painter.h"

REGISTER_COMPONENT(Widget);

namespace {

/// The widget of each object that has one, by the object's address: open addressing with linear probing, which the
/// canvas reads for every object under it in every frame.
class WidgetIndex {
public:
    Widget* Find(const SceneObject* object) const
    {
        if (_slots.empty())
            return nullptr;
        for (std::size_t i = Home(object);; i = (i + 1) & Mask()) {
            if (_slots[i].object == object)
                return _slots[i].widget;
            if (!_slots[i].object)
                return nullptr;
        }
    }

    /// An object keeps the widget that it was first given.
    void Add(const SceneObject* object, Widget* widget)
    {
        if (2 * (_count + 1) > _slots.size())
            Grow();
        std::size_t i = Home(object);
        for (; _slots[i].object; i = (i + 1) & Mask())
            if (_slots[i].object == object)
                return;
        _slots[i] = {object, widget};
        ++_count;
    }

    void Remove(const SceneObject* object, const Widget* widget)
    {
        if (_slots.empty())
            return;
        std::size_t hole = Home(object);
        for (; _slots[hole].object != object; hole = (hole + 1) & Mask())
            if (!_slots[hole].object)
                return;
        if (_slots[hole].widget != widget)
            return;
        // Those after it in its run that could not have their own slot move up into the gap, so that no search stops
        // short of them.
        for (std::size_t next = (hole + 1) & Mask(); _slots[next].object; next = (next + 1) & Mask()) {
            const std::size_t home = Home(_slots[next].object);
            const bool staysBehindHole = hole <= next ? hole < home && home <= next : hole < home || home <= next;
            if (!staysBehindHole) {
                _slots[hole] = _slots[next];
                hole = next;
            }
        }
        _slots[hole] = {};
        --_count;
    }

private:
    struct Slot {
        const SceneObject* object = nullptr;
        Widget* widget = nullptr;
    };

    std::size_t Mask() const { return _slots.size() - 1; }
    std::size_t Home(const SceneObject* object) const
    {
        // Fibonacci hashing spreads the addresses, which all share their low bits, over the top bits.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ULL) >> _shift);
    }

    void Grow()
    {
        std::vector<Slot> old(_slots.empty() ? 512 : 2 * _slots.size());
        old.swap(_slots);
        _shift = 64 - std::countr_zero(_slots.size());
        _count = 0;
        for (const Slot& slot : old)
            if (slot.object)
                Add(slot.object, slot.widget);
    }

    std::vector<Slot> _slots;
    int _shift = 64;
    std::size_t _count = 0;
};

/// Never destroyed, so that widgets destroyed as the program ends still find it.
WidgetIndex& Index()
{
    static auto* index = new WidgetIndex;
    return *index;
}

} // namespace

Widget* Widget::Of(const SceneObject& object)
{
    return Index().Find(&object);
}

Widget::~Widget()
{
    Index().Remove(&Object(), this);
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
    _anchors.Bind(layout, Vec2(Object().LocalPosition()), _size);
    _anchored = !_anchors.IsEmpty();
    Index().Add(&Object(), this);
}

void Widget::Awake()
{
    Index().Add(&Object(), this);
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
    _anchoredTo.reset();
    _anchored = true;
    return _anchors[edge] ? *_anchors[edge] : _anchors[edge].emplace();
}

std::optional<Box> Widget::AnchorTargetBox() const
{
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
