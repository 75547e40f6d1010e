#include "gui/messages/WidgetSure.h"

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(WidgetSure);

void WidgetSure::Show(std::string_view header, std::string_view content, int goldAmount, Action callback)
{
    if (!Me)
        return;
    Me->lblHeader->SetText(header);
    Me->lblContent->SetText(content);
    Me->lblAmount->SetText(Format("{0:N0}", goldAmount));
    Me->lblAmount->SetColor(GUIManager::GoldColor(goldAmount));
    Me->_myCallback = std::move(callback);
    GUIManager::ShowPopup(POPUP::Sure);
}

void WidgetSure::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    Me = this;
    ShieldsWhileShowing = true;
    layout.Link("lblHeader", lblHeader);
    layout.Link("lblContent", lblContent);
    layout.Link("lblAmount", lblAmount);
    layout.OnClick("btnYes", &WidgetSure::btnYes_Clicked);
}

void WidgetSure::btnYes_Clicked()
{
    // A second finger may have been down before the shield went up.
    if (IsLeaving())
        return;
    // Close first: the purchase may open a pop-up of its own, or ask again and so replace the callback.
    GUIManager::GoBacK();
    // Back waits while a chest opens or a daily challenge starts. A pop-up that stays would be paid for again.
    if (!IsLeaving())
        return;
    if (const Action purchase = _myCallback)
        purchase();
}
