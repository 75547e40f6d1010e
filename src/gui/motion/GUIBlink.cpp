/*
 * Samples the curve at the current game time and writes the result as opacity.
 */
#include "gui/motion/GUIBlink.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(GUIBlink);

void GUIBlink::Bind(Binder& layout)
{
    _blink.Bind(layout, "curvBlink", "BlinkSpeedMltplr", "BlinkAmntMltplr");
    layout.Sibling(myWidget);
}

void GUIBlink::Update()
{
    // The clock is shared, so widgets with equal settings blink in step.
    myWidget->SetAlpha(_blink(Time::Now()));
}
