/*
 * Walks the object trees of the enabled canvases and lists the widgets that pass the visibility
 * tests, ordered by depth. Visit hands clip, alpha, brightness, drop and depth down by value,
 * AddIfVisible tests and appends, and SortByDepth reorders if needed. Arrangement reuses the list
 * until something changes, then has Arrange rebuild it. All canvases share one list, so a returned
 * span holds only until the next Arrange.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Prefetch.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Curtain.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Canvas);

namespace {

constexpr float kInvisible = 0.002f;

std::vector<Canvas*> canvases;
// Both lists outlive the frame and are swapped by SortByDepth, so their memory is reused.
std::vector<ShownWidget> shownWidgets, sortedWidgets;
std::vector<std::uint64_t> sortKeys;
std::optional<std::size_t> closedCurtain;

/// When the last arrangement was made, against which it is checked before it is used again.
std::uint64_t movesArranged = 0;
// Frame counts start at 0, so -1 makes the first Arrangement build the list.
int arrangedInFrame = -1;
Box arrangedBounds;
/// Whether some widget was listed with less depth than one before it.
bool outOfOrder = false;

/// What a widget takes over from those above it.
struct Inherited {
    Box clip;
    float alpha = 1;
    float brightness = 1;
    float drop = 0;
    int depth = 0;
};

void AddIfVisible(Widget& widget, const Inherited& inherited)
{
    if (!widget.Enabled() || inherited.alpha < kInvisible)
        return;
    Placement placement = widget.CanvasPlacement();
    placement.origin.y -= inherited.drop;
    // The content box is included because content may reach beyond the widget's own box.
    if (placement.IsFlat() ||
        placement.Apply(widget.ContentBox().Union(widget.LocalBox())).Intersection(inherited.clip).IsEmpty())
        return;
    // Equal depths are already in tree order, so only a step down calls for sorting.
    if (!shownWidgets.empty() && inherited.depth < shownWidgets.back().depth)
        outOfOrder = true;
    ShownWidget& shown = shownWidgets.emplace_back();
    shown.widget = &widget;
    shown.placement = placement;
    shown.clip = inherited.clip;
    shown.alpha = inherited.alpha;
    shown.brightness = inherited.brightness;
    shown.depth = inherited.depth;
    shown.treeOrder = static_cast<int>(shownWidgets.size() - 1);
}

void Visit(const SceneObject& object, const Inherited& above);

void VisitChildren(const SceneObject& object, const Inherited& inherited)
{
    const std::span<SceneObject* const> children = object.Children();
    for (std::size_t slot = 0; slot < children.size(); ++slot) {
        PrefetchAhead(children, slot, std::identity());
        if (children[slot]->ActiveSelf())
            Visit(*children[slot], inherited);
    }
}

void Visit(const SceneObject& object, const Inherited& above)
{
    Widget* widget = Widget::Of(object);
    if (!widget) {
        VisitChildren(object, above);
        return;
    }
    // Anchors are updated from the top of the tree down, and before AddIfVisible takes the
    // placement.
    widget->UpdateAnchors();
    const Widget::Pose& pose = widget->GetPose();
    Inherited inherited = above;
    inherited.alpha *= widget->Alpha();
    inherited.brightness *= pose.brightness;
    inherited.depth += widget->Depth();
    inherited.drop += pose.drop;
    AddIfVisible(*widget, inherited);
    // Added after the widget itself was listed, so it moves the children alone. The clip below
    // likewise applies to the children, not to the widget.
    inherited.drop += pose.contentDrop;
    if (widget->Clips())
        inherited.clip = inherited.clip.Intersection(widget->CanvasBox());
    VisitChildren(object, inherited);
}

/// Orders the widgets by depth, and those of one depth as they lie in the tree.
void SortByDepth()
{
    if (!outOfOrder)
        return;
    // Sorting keys of depth and place is quicker than moving the widgets themselves about.
    sortKeys.clear();
    // Depth fills the upper 32 bits, with its sign bit flipped so that negative depths sort first:
    // -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000. The tree order below it settles ties.
    for (const ShownWidget& shown : shownWidgets)
        sortKeys.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(shown.depth) ^ 0x80000000U) << 32 |
                           static_cast<std::uint32_t>(shown.treeOrder));
    std::ranges::sort(sortKeys);
    sortedWidgets.clear();
    // The lower half of a key is the widget's index in `shownWidgets`, which is still unsorted
    // here.
    for (const std::uint64_t key : sortKeys)
        sortedWidgets.push_back(shownWidgets[key & 0xFFFFFFFFU]);
    shownWidgets.swap(sortedWidgets);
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
    // The canvas has its origin in the middle: half the screen size maps to (0, 0), and pixel 0 to
    // minus half the canvas size.
    return (pixels / Screen::Size() - 0.5f) * Size();
}

Vec2 Canvas::ToScreen(Vec2 point)
{
    return (point / Size() + 0.5f) * Screen::Size();
}

std::span<const ShownWidget> Canvas::Arrange()
{
    shownWidgets.clear();
    outOfOrder = false;
    for (Canvas* canvas : canvases)
        Visit(canvas->Object(), {.clip = Bounds()});
    SortByDepth();
    closedCurtain = Curtain::FindClosed(shownWidgets);
    _changed = false;
    arrangedInFrame = Time::FrameCount();
    // Taken after the walk, so that moves made during it do not outdate the new list at once.
    movesArranged = SceneObject::MoveCount();
    arrangedBounds = Bounds();
    return shownWidgets;
}

std::span<const ShownWidget> Canvas::Arrangement()
{
    // Every widget placed was up to date then, with all above it, and so any move that changes a placement counts.
    const bool holds = !_changed && arrangedInFrame == Time::FrameCount() && arrangedBounds == Bounds() &&
                       movesArranged == SceneObject::MoveCount();
    return holds ? shownWidgets : Arrange();
}

std::optional<std::size_t> Canvas::ClosedCurtain()
{
    // Dates from the last Arrange; asking for it does not bring the list up to date.
    return closedCurtain;
}

Canvas::~Canvas()
{
    // Erasing does nothing if OnDisable has already done it, and otherwise keeps a dead pointer
    // out of the next walk.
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
