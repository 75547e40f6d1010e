/*
 * Passes the field's value through GUIText::LangFix to a label whenever it changes. The field
 * itself keeps its unshaped value.
 */
#include "gui/text/GUIInput.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "gui/text/GUIText.h"

REGISTER_COMPONENT(GUIInput);

void GUIInput::ShowText()
{
    ShowLable->SetText(GUIText::LangFix(Input->Value()));
}

void GUIInput::Bind(Binder& layout)
{
    layout.Sibling(Input);
    layout.Link("ShowLable", ShowLable);
    Listen(Input->Changed, [this] { ShowText(); });
}
