/*
 * Counts down by frame time; OnEnable refills the timer, so the object can be switched on again
 * and again.
 */
#include "stage/effects/helpers/DisableLater.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(DisableLater);

void DisableLater::Bind(Binder& layout)
{
    layout.Field("LifeTime", LifeTime);
}

void DisableLater::Update()
{
    timer -= Time::Delta();
    if (timer < 0)
        Object().SetActive(false);
}
