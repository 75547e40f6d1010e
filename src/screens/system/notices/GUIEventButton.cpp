/*
 * Turns a click on its own object into Chosen, carrying the Index its owner last assigned.
 */
#include "screens/system/notices/GUIEventButton.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(GUIEventButton);

void GUIEventButton::Bind(Binder& layout)
{
    layout.Link("lblText", lblText);
    layout.OnClick(Object().Name(), [this] { Chosen.emit(Index); });
}
