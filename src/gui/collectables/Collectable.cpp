/*
 * Flies one icon from its current place to tranDest in a single coroutine, then destroys it. The
 * path is a straight line paced by curvSpeed, plus a random drift weighted by curvRandomness.
 */
#include "gui/collectables/Collectable.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(Collectable);

namespace {

constexpr float kLingerSeconds = 0.5f;

} // namespace

void Collectable::Show()
{
    // The object is switched on before the flight starts, as its creator may have left it
    // inactive.
    Object().SetActive(true);
    // A second call restarts the flight from the current place instead of running two at once.
    StopAllCoroutines();
    StartCoroutine(Fly(Object().Position(), tranDest->Position()));
}

void Collectable::Bind(Binder& layout)
{
    layout.Link("tranDest", tranDest);
    layout.Field("randMagnitude", randMagnitude);
    layout.Field("lifeTime", lifeTime);
    layout.Field("waitDelay", waitDelay);
    layout.Field("waitDur", waitDur);
    layout.Field("curvSpeed", curvSpeed);
    layout.Field("curvRandomness", curvRandomness);
    layout.Field("curvScale", curvScale);
}

Routine Collectable::Fly(Vec3 start, Vec3 end)
{
    const Vec3 swing = RandomSwing();
    Vec3 noise{0};
    bool hasRested = false;
    for (float life = 0; life < lifeTime;) {
        life += Time::Delta();
        // The pause happens once and does not count towards life, so the whole trip takes about
        // lifeTime plus waitDur.
        if (life > waitDelay && !hasRested) {
            hasRested = true;
            co_await Seconds{waitDur};
            continue;
        }
        const float flown = life / lifeTime;
        // swing acts as a velocity, so the drift keeps growing. The icon ends exactly on its
        // target only if curvRandomness falls to 0 and curvSpeed reaches 1.
        noise += swing * Time::Delta();
        Object().SetPosition(start + (end - start) * curvSpeed(flown) + noise * Clamp01(curvRandomness(flown)));
        Object().SetLocalScale(curvScale(flown));
        co_await NextFrame{};
    }
    co_await Seconds{kLingerSeconds};
    Object().Destroy();
}

Vec3 Collectable::RandomSwing() const
{
    const float angle = Random::Range(0.0f, 6.28f);
    const float magnitude = Random::Range(0.5f, 1.0f) * randMagnitude;
    const float sign = Random::Range(0, 2) == 0 ? -1 : 1;
    return Vec3(std::cos(angle), std::sin(angle), 0) * magnitude * sign;
}
