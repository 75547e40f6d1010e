#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Canvas);

namespace {

constexpr float kInvisible = 0.002f;

std::vector<Canvas*> canvases;
std::vector<ShownWidget> shownWidgets;

/// What the last arrangement was made of, against which it is checked before it is used again.
struct Arranged {
    Widget* widget;
    Placement placement;
};
std::vector<Arranged> placedWidgets;
int arrangedInFrame = -1;
Box arrangedBounds;

void AddIfVisible(Widget& widget, ShownWidget shown, float drop)
{
    if (!widget.Enabled() || shown.alpha < kInvisible)
        return;
    shown.widget = &widget;
    shown.placement = widget.CanvasPlacement();
    placedWidgets.push_back({&widget, shown.placement});
    shown.placement.origin.y -= drop;
    shown.treeOrder = static_cast<int>(shownWidgets.size());
    if (!shown.placement.IsFlat() &&
        !shown.placement.Apply(widget.ContentBox().Union(widget.LocalBox())).Intersection(shown.clip).IsEmpty())
        shownWidgets.push_back(shown);
}

void Visit(SceneObject& object, ShownWidget inherited, float drop)
{
    if (Widget* widget = object.Get<Widget>()) {
        widget->UpdateAnchors();
        inherited.alpha *= widget->Alpha();
        inherited.brightness *= widget->GetPose().brightness;
        inherited.depth += widget->Depth();
        drop += widget->GetPose().drop;
        AddIfVisible(*widget, inherited, drop);
        drop += widget->GetPose().contentDrop;
        if (widget->Clips())
            inherited.clip = inherited.clip.Intersection(widget->CanvasBox());
    }
    for (SceneObject* child : object.Children())
        if (child->ActiveSelf())
            Visit(*child, inherited, drop);
}

} // namespace

Box ShownWidget::ScreenBox() const
{
    const Box box = placement.Apply(widget->ContentBox().Union(widget->LocalBox())).Intersection(clip);
    return {Canvas::ToScreen(box.min), Canvas::ToScreen(box.max)};
}

Vec2 Canvas::Size()
{
    return {kHeight * Screen::Aspect(), kHeight};
}

Vec2 Canvas::FromScreen(Vec2 pixels)
{
    return (pixels / Screen::Size() - 0.5f) * Size();
}

Vec2 Canvas::ToScreen(Vec2 point)
{
    return (point / Size() + 0.5f) * Screen::Size();
}

std::span<const ShownWidget> Canvas::Arrange()
{
    shownWidgets.clear();
    placedWidgets.clear();
    for (Canvas* canvas : canvases)
        Visit(canvas->Object(), {.clip = Bounds()}, 0);
    std::ranges::sort(shownWidgets, {},
                      [](const ShownWidget& shown) { return std::pair(shown.depth, shown.treeOrder); });
    _changed = false;
    arrangedInFrame = Time::FrameCount();
    arrangedBounds = Bounds();
    return shownWidgets;
}

std::span<const ShownWidget> Canvas::Arrangement()
{
    const bool holds = !_changed && arrangedInFrame == Time::FrameCount() && arrangedBounds == Bounds() &&
                       std::ranges::all_of(placedWidgets, [](const Arranged& placed) {
                           return placed.widget->CanvasPlacement() == placed.placement;
                       });
    return holds ? shownWidgets : Arrange();
}

Canvas::~Canvas()
{
    std::erase(canvases, this);
    MarkChanged();
}

void Canvas::OnEnable()
{
    canvases.push_back(this);
    MarkChanged();
}

void Canvas::OnDisable()
{
    std::erase(canvases, this);
    MarkChanged();
}
