/*
 * Stores the index of the chosen button and moves the indicator onto it, at start-up and at each
 * click.
 */
#include "gui/settings/GUISettingState.h"

#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"

REGISTER_COMPONENT(GUISettingState);

void GUISettingState::Initialize(std::string_view name, int defState)
{
    Name = name;
    DefaultState = defState;
    SetState(State());
}

int GUISettingState::State() const
{
    const int stored = Preferences::GetInt(Name, DefaultState);
    // With three choices, a stored 3 gives the default.
    return stored >= 0 && stored < std::ssize(States) ? stored : DefaultState;
}

void GUISettingState::SetState(int state)
{
    Preferences::SetInt(Name, state);
    Indicator->SetLocalPosition(States.at(state)->LocalPosition());
}

void GUISettingState::Bind(Binder& layout)
{
    layout.Link("Indicator", Indicator);
    layout.Link("States", States);
    // The stored number is the place in this list, so reordering the buttons changes what a saved
    // choice means. One without a Clickable still counts as a choice.
    for (std::size_t i = 0; i < States.size(); ++i) {
        if (Clickable* button = States[i]->Get<Clickable>())
            Listen(button->Clicked, [this, i] { SetState(static_cast<int>(i)); });
    }
}
