/*
 * Copies the finished texts of the top bar's labels on each update, so both displays show the same
 * gliding numbers; lblOil takes the money.
 */
#include "gui/topbar/GUIShowcase.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUITopContainer.h"

REGISTER_COMPONENT(GUIShowcase);

void GUIShowcase::Bind(Binder& layout)
{
    layout.Link("lblOil", lblOil);
    layout.Link("lblGold", lblGold);
}

void GUIShowcase::Update()
{
    const GUITopContainer& bar = *GUIManager::Me->TopWidget;
    lblOil->SetText(bar.lblMoney->Text());
    lblGold->SetText(bar.lblGold->Text());
}
