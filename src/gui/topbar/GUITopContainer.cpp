/*
 * Holds the widgets of the top row, which GUIFiller fills, and does two jobs on each update. The
 * bar slides and fades depending on whether the current section wants it, and about once a second
 * the prize alert is decided anew. Both are timed by real time.
 */
#include "gui/topbar/GUITopContainer.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/GUIManager.h"

REGISTER_COMPONENT(GUITopContainer);

namespace {

constexpr float kSlidesPerSecond = 4;

} // namespace

void GUITopContainer::ShowBackButton(bool shown)
{
    btnBack->SetActive(shown);
    objBanner->SetActive(!shown);
}

void GUITopContainer::Bind(Binder& layout)
{
    layout.Sibling(_bar);
    layout.Link("lblClientName", lblClientName);
    layout.Link("lblClientLevel", lblClientLevel);
    layout.Link("prgLevel", prgLevel);
    layout.Link("lblGold", lblGold);
    layout.Link("lblMoney", lblMoney);
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("objBanner", objBanner);
    layout.Link("btnBack", btnBack);
    layout.Link("specialPrizeAlert", specialPrizeAlert);
}

void GUITopContainer::Awake()
{
    specialPrizeAlert->SetActive(false);
}

void GUITopContainer::Update()
{
    FollowSection();

    secondTimer += Time::RealDelta();
    if (secondTimer < 1)
        return;
    secondTimer = 0;
    // An empty std::function throws when called, so it is tested first; until one is set, the
    // alert stays off.
    specialPrizeAlert->SetActive(Game::Client.level() >= UIblock::SpecialPrizeMinLevel && AnyADSystemAvailable &&
                                 AnyADSystemAvailable());
}

void GUITopContainer::FollowSection()
{
    const bool wanted = GUIManager::CurrentSection && GUIManager::CurrentSection->ShowsTopBar;
    // The alpha doubles as the progress of the slide, so a change of section halfway simply turns
    // the movement round from where it is.
    const float shown = MoveTowards(_bar->Alpha(), wanted ? 1 : 0, Time::RealDelta() * kSlidesPerSecond);
    if (shown == _bar->Alpha())
        return;
    // The two offsets stay one height apart, so the height can be read back at any stage. With a
    // height of 100 and an alpha of 0.25, the top becomes 75 and the bottom -25.
    const float height = _bar->AnchorOffset(Edge::Top) - _bar->AnchorOffset(Edge::Bottom);
    _bar->SetAlpha(shown);
    _bar->SetAnchorOffset(Edge::Top, (1 - shown) * height);
    _bar->SetAnchorOffset(Edge::Bottom, -shown * height);
}
