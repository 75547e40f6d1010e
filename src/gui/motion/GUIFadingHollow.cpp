/*
 * One curve adds to the frame's size and another sets its opacity, both on the same clock.
 */
#include "gui/motion/GUIFadingHollow.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUIFadingHollow);

void GUIFadingHollow::Bind(Binder& layout)
{
    layout.Link("Hollow", Hollow);
    _growth.Bind(layout, "curvScale", "ScaleSpeed", "ScaleAmnt");
    _opacity.Bind(layout, "curvOpacity", "OpacitySpeed", "OpacityAmnt");
    _startSize = Hollow->Size();
}

void GUIFadingHollow::Update()
{
    // Growth is added to the size saved in Bind, not to the current one, or it would pile up. A
    // growth of 7.8 adds 7.
    Hollow->SetSize(_startSize + std::trunc(_growth(Time::Now())));
    Hollow->SetAlpha(_opacity(Time::Now()));
}
