/*
 * Start copies the trail's colours, and Update writes them back each frame, multiplied by a tint
 * whose alpha falls to 0.
 */
#include "stage/effects/MissileTrail.h"

#include "engine/render/effects/Trail.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(MissileTrail);

namespace {

constexpr float kFadePerSecond = 0.3f;

} // namespace

void MissileTrail::Bind(Binder& layout)
{
    layout.Sibling(_trail);
    layout.Field("colMain", colMain);
}

void MissileTrail::Start()
{
    // Update multiplies these copies; multiplying the trail's own stops would compound the fade
    // from frame to frame.
    _freshColors = _trail->colors.stops;
}

void MissileTrail::Update()
{
    colMain.a = Clamp01(colMain.a - kFadePerSecond * Time::Delta());
    for (std::size_t i = 0; i < _freshColors.size(); ++i)
        _trail->colors.stops[i] = _freshColors[i] * colMain;
}
