/*
 * Reads a pop-up and its data from the layout once, for use at every click.
 */
#include "gui/navigation/GUIPopupButton.h"

#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(GUIPopupButton);

void GUIPopupButton::Bind(Binder& layout)
{
    const auto popup = layout.Required<POPUP>("Popup");
    std::string data;
    layout.Field("Data", data);
    Ref<Clickable> button;
    layout.Sibling(button);
    // Captures copies, since both locals are gone by then.
    Listen(button->Clicked, [popup, data] { GUIManager::ShowPopup(popup, data); });
}
