/*
 * Keeps a list of the objects whose curtain is enabled and, given the visible widgets from back to
 * front, finds the frontmost one that belongs to such an object, covers the canvas and is opaque.
 * Enabling and disabling edit the list and mark the canvas changed, since the answer belongs to
 * its arrangement.
 */
#include "engine/ui/Curtain.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Curtain);

namespace {

constexpr float kOpaque = 0.998f;

/// The objects of the curtains that run. Never destroyed, so that curtains destroyed as the program ends still find it.
std::vector<const SceneObject*>& curtainObjects = *new std::vector<const SceneObject*>;

bool IsClosedCurtain(const ShownWidget& shown)
{
    if (std::ranges::find(curtainObjects, &shown.widget->Object()) == curtainObjects.end())
        return false;
    // A hair within, for rounding.
    const Box screen = Box::Around({0, 0}, Canvas::Size() - 0.1f);
    const Box box = shown.placement.Apply(shown.widget->LocalBox()).Intersection(shown.clip);
    // The two alphas multiply: a fade of 0.999 on a colour of 0.998 gives 0.997, which no longer
    // hides what is behind.
    return box.Intersection(screen) == screen && shown.alpha * shown.widget->GetColor().a >= kOpaque;
}

} // namespace

std::optional<std::size_t> Curtain::FindClosed(std::span<const ShownWidget> backToFront)
{
    for (std::size_t index = backToFront.size(); index > 0 && !curtainObjects.empty(); --index) {
        if (IsClosedCurtain(backToFront[index - 1]))
            return index - 1;
    }
    return std::nullopt;
}

Curtain::~Curtain()
{
    OnDisable();
}

void Curtain::OnEnable()
{
    curtainObjects.push_back(&Object());
    Canvas::MarkChanged();
}

void Curtain::OnDisable()
{
    // The destructor comes here too, when the object may already be off the list; then nothing is
    // marked as changed.
    if (const auto mine = std::ranges::find(curtainObjects, &Object()); mine != curtainObjects.end()) {
        curtainObjects.erase(mine);
        Canvas::MarkChanged();
    }
}
