/*
 * Reads the typed code and passes it to PacketManager for redeeming; the pop-up neither checks the
 * code nor closes itself.
 */
#include "screens/system/notices/WidgetGiftCode.h"

#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/InputField.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(WidgetGiftCode);

void WidgetGiftCode::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Link("inputCode", inputCode);
    layout.OnClick("btnRedeem", &WidgetGiftCode::btnRedeem_Clicked);
}

void WidgetGiftCode::btnRedeem_Clicked()
{
    // Spaces around a pasted code are dropped; an empty input is still sent.
    PacketManager::ShopGiftRedeem(Trim(inputCode->Value()));
}
