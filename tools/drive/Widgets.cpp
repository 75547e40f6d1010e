/*
 * Finds the widgets that a script names, and tells where to touch them, what is in the way and
 * what they say. Look-ups by name go through Named, which filters the canvas's arrangement and
 * keeps its order, so the front of a result is the rearmost match and its back the frontmost.
 * Whether a point will do is settled by asking TouchRouter what a touch there would hit. Nothing
 * is kept between calls, so an answer holds only for the layout of the moment.
 */
#include "drive/Widgets.h"

#include <iostream>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/controls/TouchArea.h"

namespace {

// The last name must be the object's own, and the others are used up, last first, on the way to
// the root. For "A/C" the object A/B/C matches: B is passed over and A empties the path. The path
// must hold at least one name.
bool Matches(const SceneObject& object, std::span<const std::string> path)
{
    if (object.Name() != path.back())
        return false;
    path = path.first(path.size() - 1);
    for (const SceneObject* above = object.Parent(); above && !path.empty(); above = above->Parent()) {
        if (above->Name() == path.back())
            path = path.first(path.size() - 1);
    }
    return path.empty();
}

/// Takes "[2]" off the end of a name.
std::optional<int> TakeOrdinal(std::string_view& name)
{
    // "Row[2]" gives 2 and leaves "Row", while brackets around anything but a number stay part of
    // the name.
    const std::size_t bracket = name.rfind('[');
    if (bracket == name.npos || !name.ends_with(']'))
        return std::nullopt;
    const std::optional<int> ordinal = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2));
    if (ordinal)
        name = name.substr(0, bracket);
    return ordinal;
}

// An object with a touch area of its own takes only hits inside it, so a hit on an enclosing
// control does not pass for it. One without, such as a label on a button, also goes with the
// control around it.
bool Belongs(const TouchArea& hit, const SceneObject& object)
{
    if (object.Get<TouchArea>())
        return hit.Object().IsInside(object);
    return hit.Object().IsInside(object) || object.IsInside(hit.Object());
}

} // namespace

std::vector<ShownWidget> Widgets::Named(std::string_view name)
{
    const std::optional<int> ordinal = TakeOrdinal(name);
    const std::vector<std::string> path = Split(name, '/');
    std::vector<ShownWidget> found;
    for (const ShownWidget& shown : Canvas::Arrange()) {
        if (Matches(shown.widget->Object(), path) && shown.ScreenBox().Size() != Vec2(0))
            found.push_back(shown);
    }
    if (!ordinal)
        return found;
    // The ordinal counts from 1. One beyond the matches gives an empty list, just as an unknown
    // name does.
    return *ordinal >= 1 && std::cmp_less_equal(*ordinal, found.size()) ? std::vector{found[*ordinal - 1]}
                                                                        : std::vector<ShownWidget>();
}

std::optional<Vec2> Widgets::TouchPoint(const ShownWidget& shown)
{
    // Only the part on the screen is probed, so a widget that hangs over the edge can still be
    // touched.
    const Box box = shown.ScreenBox().Intersection({{0, 0}, Canvas::ToScreen(Canvas::Bounds().max)});
    if (box.IsEmpty())
        return std::nullopt;
    // The centre comes first, then a point towards each side, for when something covers the
    // middle.
    for (const Vec2 share : {Vec2(0.5f, 0.5f), {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
        const TouchArea* hit = TouchRouter::HitAt(box.At(share));
        if (hit && Belongs(*hit, shown.widget->Object()))
            return box.At(share);
    }
    return std::nullopt;
}

std::optional<Vec2> Widgets::TouchPoint(std::string_view name)
{
    // The rearmost match is tried first, and a later one serves only when none before it can be
    // touched.
    for (const ShownWidget& shown : Named(name)) {
        if (const std::optional<Vec2> point = TouchPoint(shown))
            return point;
    }
    return std::nullopt;
}

std::string Widgets::WhyUntouchable(std::string_view name)
{
    const std::vector<ShownWidget> found = Named(name);
    // The answer is about the rearmost match, the first that TouchPoint tries.
    if (found.empty() || found.front().ScreenBox().IsEmpty())
        return Format("{0} is hidden", name);
    const TouchArea* cover = TouchRouter::HitAt(found.front().ScreenBox().Center());
    return cover ? Format("{0} is covered by {1}", name, cover->Object().Path()) : Format("{0} takes no touches", name);
}

std::optional<std::string> Widgets::TextOf(std::string_view name)
{
    const std::vector<ShownWidget> found = Named(name);
    if (found.empty())
        return std::nullopt;
    // Labels that are not running are passed over, so a match may still give no text.
    for (const Label* label : found.back().widget->Object().GetAllInChildren<Label>()) {
        if (label->IsRunning())
            return label->Text();
    }
    return std::nullopt;
}

void Widgets::Print()
{
    for (const ShownWidget& shown : Canvas::Arrange()) {
        const SceneObject& object = shown.widget->Object();
        const Box box = shown.ScreenBox();
        if (object.Name().empty() || box.IsEmpty())
            continue;
        std::cout << Format("{0} {1:0} {2:0} {3:0} {4:0}", object.Path(), box.min.x, box.min.y, box.Size().x,
                            box.Size().y);
        // Line breaks are written as \n, so that each widget keeps to one line of output.
        if (const Label* label = object.Get<Label>())
            std::cout << " \"" << ReplaceAll(label->Text(), "\n", "\\n") << '"';
        std::cout << '\n';
    }
}
