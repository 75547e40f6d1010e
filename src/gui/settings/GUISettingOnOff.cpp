/*
 * Copies the given name and default into fields for others to read.
 */
#include "gui/settings/GUISettingOnOff.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GUISettingOnOff);

void GUISettingOnOff::Initialize(std::string_view name, bool defValue)
{
    Name = name;
    DefaultValue = defValue;
}
