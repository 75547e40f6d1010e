/*
 * Slides the edge containers by moving two opposite anchor offsets of each. Bind records the
 * offsets at rest, and every Update works out the positions afresh from those and ShowPercent, so
 * no error builds up.
 */
#include "gui/navigation/SlidingScreen.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(SlidingScreen);

void SlidingScreen::Bind(Binder& layout)
{
    MenuWidget::Bind(layout);
    layout.LinkIfPresent("Main Container", MainContainer);
    AddSlide(layout, "Top Container", Edge::Top, Edge::Bottom);
    AddSlide(layout, "Left Container", Edge::Left, Edge::Right);
    AddSlide(layout, "Right Container", Edge::Right, Edge::Left);
    AddSlide(layout, "Bottom Container", Edge::Bottom, Edge::Top);
}

void SlidingScreen::Update()
{
    MenuWidget::Update();
    if (MainContainer)
        MainContainer->SetAlpha(ShowPercent);
    for (const Slide& slide : _slides) {
        Widget& container = *slide.container;
        // With a top container resting at outer 0 and inner -100, a ShowPercent of 0 gives 100 and
        // 0, just past the edge, and 0.5 gives 50 and -50. The height stays 100 throughout.
        container.SetAnchorOffset(slide.inner, std::trunc(ShowPercent * slide.innerOffset));
        container.SetAnchorOffset(slide.outer, slide.outerOffset + std::trunc((ShowPercent - 1) * slide.innerOffset));
        // What overhangs a container would otherwise stay in view.
        container.SetAlpha(ShowPercent);
    }
}

void SlidingScreen::AddSlide(Binder& layout, std::string_view name, Edge outer, Edge inner)
{
    Ref<Widget> container;
    layout.LinkIfPresent(name, container);
    // Must run before the first Update moves the container, or the wrong offsets would be kept as
    // its rest.
    if (container)
        _slides.push_back({container, outer, inner, container->AnchorOffset(outer), container->AnchorOffset(inner)});
}
