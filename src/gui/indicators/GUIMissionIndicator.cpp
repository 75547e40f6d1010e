/*
 * Spreads one fraction over the whole look: the opacity, the distance of the four brackets, the
 * height of the frame and the turn of the container. A direct call and a clip that goes through
 * SetProperty end in the same computation, which starts from the layout's settings and not from
 * the last pose, so fractions may come in any order.
 */
#include "gui/indicators/GUIMissionIndicator.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(GUIMissionIndicator);

namespace {

constexpr int kClosedFrameHeight = 20;

} // namespace

void GUIMissionIndicator::SetPercent(float percent)
{
    MyWidget->SetAlpha(percent);

    // A straight blend from IndicFar to the margin: with the defaults, 0 gives 400, 0.5 gives 235
    // and 1 gives 70. Opposite brackets get the same distance with opposite signs.
    const float x = (1 - percent) * IndicFar + IndicMarginW * percent;
    const float y = (1 - percent) * IndicFar + IndicMarginH * percent;
    LeftIndic->SetLocalPosition({-x, 0, 0});
    RightIndic->SetLocalPosition({x, 0, 0});
    BottomIndic->SetLocalPosition({0, -y, 0});
    TopIndic->SetLocalPosition({0, y, 0});

    // Only the height opens while the width stays. With a height of 150, 0.5 gives 130 * 0.5 + 20
    // = 85; fractions are cut off.
    Frame->SetSize({FramWidth, std::trunc((FramHeight - kClosedFrameHeight) * percent + kClosedFrameHeight)});
    IndicContainer->SetLocalEulerAngles({0, 0, (1 - percent) * Rotation});
}

bool GUIMissionIndicator::SetProperty(std::string_view name, float value)
{
    if (name == "Percent")
        SetPercent(value);
    // False tells the caller that the name is not handled here.
    return name == "Percent";
}

void GUIMissionIndicator::Bind(Binder& layout)
{
    layout.Sibling(MyWidget);
    layout.Link("LeftIndic", LeftIndic);
    layout.Link("RightIndic", RightIndic);
    layout.Link("BottomIndic", BottomIndic);
    layout.Link("TopIndic", TopIndic);
    layout.Link("IndicContainer", IndicContainer);
    layout.Link("Frame", Frame);
    layout.Field("IndicFar", IndicFar);
    layout.Field("IndicMarginW", IndicMarginW);
    layout.Field("IndicMarginH", IndicMarginH);
    layout.Field("Rotation", Rotation);
    layout.Field("FramHeight", FramHeight);
    layout.Field("FramWidth", FramWidth);
}
