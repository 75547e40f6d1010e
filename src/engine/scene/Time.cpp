#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace {

/// After a long frame the game catches up by this much at most, so a slow device slows down instead of freezing.
constexpr float kLongestFrame = 1 / 3.0f;

} // namespace

Time::Clocks Time::_clocks;

float Time::FixedStepFraction()
{
    return Clamp01(static_cast<float>(_clocks.game - _clocks.stepped) / _clocks.fixedStep);
}

void Time::BeginFrame(double realNow)
{
    _clocks.realDelta = static_cast<float>(realNow - _clocks.real);
    _clocks.real = realNow;
    _clocks.delta = std::min(_clocks.realDelta, kLongestFrame) * _clocks.scale;
    _clocks.game += _clocks.delta;
    ++_clocks.frame;
}

bool Time::NextFixedStep()
{
    _clocks.inFixedStep = _clocks.stepped + _clocks.fixedStep <= _clocks.game;
    if (_clocks.inFixedStep)
        _clocks.stepped += _clocks.fixedStep;
    return _clocks.inFixedStep;
}
