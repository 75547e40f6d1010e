/*
 * Connects the clicks of the button on its object to GUIManager's back action.
 */
#include "gui/navigation/GUIBackButton.h"

#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(GUIBackButton);

void GUIBackButton::Bind(Binder& layout)
{
    Ref<Clickable> button;
    layout.Sibling(button);
    Listen(button->Clicked, &GUIManager::GoBacK);
}
