/*
 * Sends the player to a configured section when its button is clicked.
 */
#include "gui/navigation/GUISectionButton.h"

#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(GUISectionButton);

void GUISectionButton::GoToCorrespondingSection()
{
    GUIManager::GoToSection(CorrespondingSection);
}

void GUISectionButton::Bind(Binder& layout)
{
    layout.Field("CorrespondingSection", CorrespondingSection);
    Ref<Clickable> button;
    layout.Sibling(button);
    // Captures the component, so a later change of CorrespondingSection counts.
    Listen(button->Clicked, [this] { GoToCorrespondingSection(); });
}
