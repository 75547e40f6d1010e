/*
 * Show starts a countdown that Update runs down, hiding the object once it is below zero. Another
 * Show starts the countdown afresh.
 */
#include "gui/indicators/GUINoConnection.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/indicators/ShowFirst.h"

REGISTER_COMPONENT(GUINoConnection);

void GUINoConnection::Show()
{
    Timer = MaxEnabledTime;
    Object().SetActive(true);
}

void GUINoConnection::Hide()
{
    Object().SetActive(false);
}

void GUINoConnection::Bind(Binder& layout)
{
    layout.Field("Interval", Interval);
    layout.Field("MaxEnabledTime", MaxEnabledTime);
    if (Object().Find("Antennas"))
        layout.Link("Antennas", Antennas);
}

void GUINoConnection::Update()
{
    Timer -= Time::Delta();
    if (Timer < 0)
        Hide();
    // Four antennas give a remainder by 5, so 0, 1, 2, 3 and then 4 bars, one step per Interval.
    // The added 1 also keeps the divisor above zero when there are no antennas.
    ShowFirst(Antennas, TruncateToInt(Time::Now() / Interval) % static_cast<int>(Antennas.size() + 1));
}
