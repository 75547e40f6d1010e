/*
 * Turns a tap on a language entry into its Chosen signal; the listener reads the label text and
 * enumLang, which both come from the layout.
 */
#include "screens/system/account/GUILanguageMenuItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(GUILanguageMenuItem);

const std::string& GUILanguageMenuItem::Name() const
{
    return lblMain->Text();
}

void GUILanguageMenuItem::Bind(Binder& layout)
{
    layout.Field("enumLang", enumLang);
    layout.Link("lblMain", lblMain);
    layout.OnClick(Object().Name(), &GUILanguageMenuItem::btnMain_clicked);
}

void GUILanguageMenuItem::btnMain_clicked()
{
    Chosen.emit();
}
