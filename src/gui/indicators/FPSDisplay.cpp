/*
 * Keeps a running average of the frame rate and rewrites the label with it on each update.
 */
#include "gui/indicators/FPSDisplay.h"

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(FPSDisplay);

namespace {

constexpr float kSmoothing = 0.01f;

} // namespace

void FPSDisplay::Bind(Binder& layout)
{
    layout.Sibling(_readout);
}

void FPSDisplay::Update()
{
    // A delta of zero would divide by zero. From 60, a frame of 0.02 s (50 per second) moves the
    // average to 59.9.
    if (Time::RealDelta() > 0)
        fps += (1 / Time::RealDelta() - fps) * kSmoothing;
    _readout->SetText(Format("{0:F1}", fps));
}
