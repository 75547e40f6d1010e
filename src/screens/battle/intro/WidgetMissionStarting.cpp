/*
 * Fills the screen with both commanders, then switches it between waiting and the start banner.
 * SetData shows names and trophies once per showing, while the signals subscribed to in Bind do
 * the rest: MissionPrepared puts up the waiting label, BothSidesReady replaces it with a rewound
 * banner, and CountdownAdvanced moves that banner along.
 */
#include "screens/battle/intro/WidgetMissionStarting.h"

#include "core/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "screens/battle/intro/GUIMissionActionStarting.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(WidgetMissionStarting);

namespace {

void ShowCount(Label& label, int count, bool isShown)
{
    label.SetText(Format("{0:N0}", count));
    SetActive(&label, isShown);
}

} // namespace

void WidgetMissionStarting::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    _player.Show(Game::Client);
    _opponent.Show(Game::Opponent);

    // All four labels get their text, but just one pair is visible: a weekly tournament shows the
    // wt_trophy counts, any other kind the trophy counts.
    const bool isTournament = Mission::OppKind == OperationKind::WeeklyTournament;
    ShowCount(*lblPlayerTrophy, Game::Client.trophy, !isTournament);
    ShowCount(*lblOppTrophy, Game::Opponent.trophy, !isTournament);
    ShowCount(*lblPlayerWtTrophy, Game::Client.wt_trophy, isTournament);
    ShowCount(*lblOppWtTrophy, Game::Opponent.wt_trophy, isTournament);
    audMain->Play();
}

void WidgetMissionStarting::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    _player.Bind(layout, "Player");
    _opponent.Bind(layout, "Opp");
    layout.Link("lblPlayerTrophy", lblPlayerTrophy);
    layout.Link("lblOppTrophy", lblOppTrophy);
    layout.Link("lblPlayerWtTrophy", lblPlayerWtTrophy);
    layout.Link("lblOppWtTrophy", lblOppWtTrophy);
    layout.Link("lblWaiting4Opponent", lblWaiting4Opponent);
    layout.Link("Start Banner", _banner);
    layout.Sibling(audMain);

    Listen(MissionManager::MissionPrepared, [this] { WaitForBothSides(); });
    Listen(Mission::BothSidesReady, [this] { ShowStartBanner(); });
    Listen(MissionManager::CountdownAdvanced, [this](float percent) {
        // A campaign's countdown begins a moment before the first step has brought the banner up.
        if (_banner->IsRunning())
            _banner->SetPercent(percent);
    });
}

void WidgetMissionStarting::WaitForBothSides()
{
    // Mirrors ShowStartBanner, so that after either handler the label and the banner are not up
    // together.
    lblWaiting4Opponent->SetActive(true);
    SetActive(_banner, false);
}

void WidgetMissionStarting::ShowStartBanner()
{
    lblWaiting4Opponent->SetActive(false);
    SetActive(_banner, true);
    // Without this a second battle would find the cue flags of the first still set, and its banner
    // would stay silent.
    _banner->Init();
}
