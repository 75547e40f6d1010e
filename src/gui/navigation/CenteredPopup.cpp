/*
 * Adds sounds, a fade and a slight growth to the queued shows and hides of MenuWidget, whose
 * ShowPercent drives them all.
 */
#include "gui/navigation/CenteredPopup.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(CenteredPopup);

namespace {

constexpr float kSpeed = 5;
constexpr float kHiddenScale = 0.85f;

} // namespace

void CenteredPopup::Show(float delay, std::string_view serializedData)
{
    const bool wasLeaving = IsLeaving();
    MenuWidget::Show(delay, serializedData);
    // The base may ignore a show, and the pop-up is then still leaving, so the sound needs a real
    // change from leaving to staying.
    if (wasLeaving && !IsLeaving())
        Audio::PlayInterfaceSound("popup-open");
}

void CenteredPopup::Hide()
{
    // The hide that every screen gets at start-up is silent.
    if (DataWasSet && !IsLeaving())
        Audio::PlayInterfaceSound("popup-close");
    MenuWidget::Hide();
}

void CenteredPopup::Bind(Binder& layout)
{
    // Set before the base binds, so that the layout's field can still replace it.
    AnimationTimeMultiplyer = kSpeed;
    MenuWidget::Bind(layout);
    layout.Link("Center Container", CenterContainer);
    layout.LinkIfPresent("Blocker", _blocker);
}

void CenteredPopup::Update()
{
    MenuWidget::Update();
    CenterContainer->SetAlpha(ShowPercent);
    CenterContainer->Object().SetLocalScale(Lerp(kHiddenScale, 1.0f, ShowPercent));
    if (_blocker)
        _blocker->SetAlpha(ShowPercent);
}
