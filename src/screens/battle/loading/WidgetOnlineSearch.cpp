/*
 * Shows the search screen: SetData turns on the waiting object and the sound, Update fades the
 * container along with ShowPercent, and the close button goes back.
 */
#include "screens/battle/loading/WidgetOnlineSearch.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"

REGISTER_COMPONENT(WidgetOnlineSearch);

void WidgetOnlineSearch::SetData(std::string_view serializedData)
{
    MenuWidget::SetData(serializedData);
    objWaiting->SetActive(true);
    _sound->Play();
    // Checked last and on each showing, so without a connection the screen still opens and the
    // notice comes on top of its usual start.
    if (!RealtimeManager::Connected)
        PacketManager::ShowNoConnection();
}

void WidgetOnlineSearch::Bind(Binder& layout)
{
    MenuWidget::Bind(layout);
    layout.Sibling(_sound);
    layout.Link("Center Container", _container);
    layout.Link("objWaiting", objWaiting);
    layout.OnClick("btnClose", &WidgetOnlineSearch::btnClose_Clicked);
}

void WidgetOnlineSearch::Update()
{
    MenuWidget::Update();
    _container->SetAlpha(ShowPercent);
}

void WidgetOnlineSearch::btnClose_Clicked()
{
    GUIManager::GoBacK();
}
