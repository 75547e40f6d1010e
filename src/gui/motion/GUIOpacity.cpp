/*
 * Show restarts the clock of the fade and switches the object on; Update samples the curve at the
 * seconds since then.
 */
#include "gui/motion/GUIOpacity.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(GUIOpacity);

void GUIOpacity::Show()
{
    // Showing it again while it is on replays the fade.
    _startTime = Time::Now();
    Object().SetActive(true);
}

void GUIOpacity::Bind(Binder& layout)
{
    _opacity.Bind(layout, "curvOpacity", "curvAdj");
    layout.Sibling(wdgMain);
}

void GUIOpacity::Update()
{
    wdgMain->SetAlpha(_opacity(Time::Now() - _startTime));
}
