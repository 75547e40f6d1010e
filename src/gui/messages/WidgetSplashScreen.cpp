/*
 * Runs the title screen. Bind publishes the instance through Me, Start writes the version and a
 * random tip, and Update copies ShowPercent to the panel's opacity, so the picture fades with the
 * widget.
 */
#include "gui/messages/WidgetSplashScreen.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(WidgetSplashScreen);

void WidgetSplashScreen::Hide()
{
    MenuWidget::Hide();
    // The effects go off at once, not along with the panel's opacity.
    objEffects->SetActive(false);
}

void WidgetSplashScreen::Bind(Binder& layout)
{
    MenuWidget::Bind(layout);
    Me = this;
    layout.Sibling(MyPanel);
    layout.Link("lblUserVersion", lblUserVersion);
    layout.Link("lblTipOfTheDay", lblTipOfTheDay);
    layout.Link("objEffects", objEffects);
}

void WidgetSplashScreen::Start()
{
    lblUserVersion->SetText(Format("v{0}", Game::Version));
    // With no tips there is nothing to pick, and the label keeps its text.
    if (!CommonDB::TipOfTheDays.empty())
        lblTipOfTheDay->SetText(Random::Pick(CommonDB::TipOfTheDays));
}

void WidgetSplashScreen::Update()
{
    // The base goes first, so a change it makes to ShowPercent shows in the same frame.
    MenuWidget::Update();
    MyPanel->SetAlpha(ShowPercent);
}
