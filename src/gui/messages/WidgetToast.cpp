/*
 * Plays one toast from a single call to Show, after which Update turns ShowPercent into the
 * opacity of the text's container and the scale of the strip.
 */
#include "gui/messages/WidgetToast.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(WidgetToast);

void WidgetToast::Show(float delay, std::string_view serializedData)
{
    // Clears what an earlier toast left, so that the new one starts unseen.
    CenterContainer->SetAlpha(0);
    ShowPercent = 0;
    LastStateIsShow = false;
    MenuWidget::Show(delay, serializedData);
    lblMainText->SetText(serializedData);
    Audio::PlayInterfaceSound("toast");
    // Asked for straight after showing, so that no caller has to end the toast.
    Hide();
}

void WidgetToast::Bind(Binder& layout)
{
    MenuWidget::Bind(layout);
    layout.Link("Center Container", CenterContainer);
    layout.Link("lblMainText", lblMainText);
    layout.Link("sprBack", sprBack);
}

void WidgetToast::Update()
{
    MenuWidget::Update();
    CenterContainer->SetAlpha(ShowPercent);
    // The scale runs from 0.5 at 0 to 1.5 at 1.
    sprBack->Object().SetLocalScale(ShowPercent + 0.5f);
}
