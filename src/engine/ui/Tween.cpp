/*
 * Turns elapsed real time into eased progress and hands it to a callback from a coroutine that
 * wakes once a frame.
 */
#include "engine/ui/Tween.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

float Eased(Ease ease, float share)
{
    constexpr float kOvershoot = 1.7f;
    const float done = Clamp01(share), left = 1 - done;
    switch (ease) {
    case Ease::In:
        return done * done;
    case Ease::Out:
        return 1 - left * left;
    case Ease::InOut:
        return done * done * (3 - 2 * done);
    case Ease::OutBack:
        // Starts at 0, since 1.7 - 2.7 is -1; halfway it is already 1 + 0.25 * 0.35, about 1.09,
        // and falls back to 1.
        return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::Linear:
        break;
    }
    return done;
}

Routine Tween(float seconds, Ease ease, std::function<void(float)> apply)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::RealDelta()) {
        apply(Eased(ease, elapsed / seconds));
        co_await NextFrame{};
    }
    // The loop stops short of 1, and does not run at all for zero seconds, so the end value is
    // applied here.
    apply(1);
}
