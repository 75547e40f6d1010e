/*
 * Fills the debugging panel from two directions: Update polls the step count, while events bring
 * the AI's descriptions, the measured lead and the opponent's id. Reset reads the host and the
 * kind of opponent from Mission, so it has to run once those are settled.
 */
#include "screens/battle/display/BattleDebugPanel.h"

#include "battle/Mission.h"
#include "battle/ai/AIManager.h"
#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "link/RealtimeManager.h"

REGISTER_COMPONENT(BattleDebugPanel);

void BattleDebugPanel::Bind(Binder& layout)
{
    layout.Link("lblPing", lblPing);
    layout.Link("lblHost", lblHost);
    layout.Link("lblOppId", lblOppId);
    layout.Link("lblFrames", lblFrames);
    layout.Link("lblDebugInitAI", lblDebugInitAI);
    layout.Link("lblDebugAI", lblDebugAI);
    layout.Field("aheadColor", _aheadColor);
    layout.Field("behindColor", _behindColor);

    Listen(AIManager::TemperDescribed, [this](const std::string& text) { lblDebugInitAI->SetText(text); });
    Listen(AIManager::StateDescribed, [this](const std::string& text) { lblDebugAI->SetText(text); });
    Listen(RealtimeManager::LeadMeasured, [this](int lead) { ShowLead(lead); });
    Listen(RealtimeManager::MatchStarted,
           [this](OperationKind, int, const std::string& opponent) { lblOppId->SetText(opponent); });
}

void BattleDebugPanel::Reset()
{
    // Hides the whole panel outside debugging; the two AI labels need an AI opponent as well.
    Object().SetActive(Game::IsDebugging());
    lblHost->SetText(Format("Host:{0}", Mission::IamHost));
    SetActive(lblDebugInitAI, Mission::OpponentIsAI());
    SetActive(lblDebugAI, Mission::OpponentIsAI());
}

void BattleDebugPanel::Update()
{
    lblFrames->SetText(Format("Frames : {0}", Mission::TotFrames));
}

void BattleDebugPanel::ShowLead(int lead)
{
    lblPing->SetText(Format("{0}", lead));
    // A lead of 0 takes the behind colour, just as -2 does; only a positive lead counts as ahead.
    lblPing->SetColor(lead > 0 ? _aheadColor : _behindColor);
}
