#include "engine/ui/Curtain.h"

#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Curtain);

namespace {

constexpr float kOpaque = 0.998f;

bool IsClosedCurtain(const ShownWidget& shown)
{
    // A hair within, for rounding.
    const Box screen = Box::Around({0, 0}, Canvas::Size() - 0.1f);
    const Box box = shown.placement.Apply(shown.widget->LocalBox()).Intersection(shown.clip);
    return box.Intersection(screen) == screen && shown.alpha * shown.widget->GetColor().a >= kOpaque &&
           shown.widget->Object().Get<Curtain>();
}

} // namespace

std::optional<std::size_t> Curtain::FindClosed(std::span<const ShownWidget> backToFront)
{
    for (std::size_t index = backToFront.size(); index > 0; --index) {
        if (IsClosedCurtain(backToFront[index - 1]))
            return index - 1;
    }
    return std::nullopt;
}
