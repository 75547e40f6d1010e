/*
 * Confirms leaving, then drops the realtime connection and quits after a short pause. The sound on
 * opening is left out on the splash screen.
 */
#include "screens/system/notices/WidgetExit.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Binder.h"
#include "gui/GUIManager.h"
#include "link/RealtimeManager.h"

REGISTER_COMPONENT(WidgetExit);

namespace {

constexpr float kSecondsToSayGoodbye = 0.5f;

} // namespace

void WidgetExit::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    if (GUIManager::SectionNow() != SECTION::SplashScreen)
        _sound->Play();
}

void WidgetExit::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    layout.Sibling(_sound);
    layout.OnClick("btnExit", &WidgetExit::btnExit_Clicked);
}

void WidgetExit::btnExit_Clicked()
{
    RealtimeManager::Disconnect();
    // The connection is closed first and the quit follows half a second later, so the disconnect
    // has time to go out.
    Invoke(kSecondsToSayGoodbye, QuitGame);
}

void WidgetExit::QuitGame()
{
    Platform::Current().Quit();
}
