/*
 * Links the parts of the battle display, listens to the battle's signals and passes each event to
 * the part that shows it. A newly prepared battle just raises `_isNewBattle`; the next SetData
 * clears the flag and sets the parts up, then reveals the hand. From then on signals bring cards,
 * kills, earnings, chat and health, while UpdateGUIInfo checks what depends on the battle's
 * progress. Update slides the top container and fits the top row to the canvas.
 */
#include "screens/battle/display/WidgetMissionAction.h"

#include <algorithm>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "screens/battle/display/BattleClock.h"
#include "screens/battle/display/BattleDebugPanel.h"
#include "screens/battle/display/BattleHand.h"
#include "screens/battle/display/CommanderPlate.h"
#include "screens/battle/display/GUIKills.h"
#include "screens/battle/display/OppCardStrip.h"
#include "screens/battle/display/SupplyMeter.h"
#include "screens/battle/display/chat/GUIChatContainer.h"
#include "screens/battle/display/chat/GUIChatSingle.h"
#include "screens/battle/touch/BattleTouch.h"
#include "stage/MissionManager.h"
#include "stage/labels/UnitLabels.h"

REGISTER_COMPONENT(WidgetMissionAction);

namespace {

constexpr float kChatDuration = 3;
constexpr float kTopContainerRate = 2;
constexpr int kStepsBeforeTeaching = 120;
/// The value of the tag `tut_steps` during the tutorial battle.
constexpr int kTutorialBattleStep = 1;

} // namespace

void WidgetMissionAction::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    Me = this;
    layout.Link("FreeTouch", _touch);
    layout.Link("Hand", Hand);
    layout.Link("Supply", _supply);
    layout.Link("Clock", _clock);
    layout.Link("PlayerPlate", _playerPlate);
    layout.Link("OpponentPlate", _opponentPlate);
    layout.Link("OppCards", _oppCards);
    layout.Link("playerMultipleKills", playerMultipleKills);
    layout.Link("chatContainer", chatContainer);
    layout.Link("chatFinalPlayer", chatFinalPlayer);
    layout.Link("chatFinalOpponent", chatFinalOpponent);
    layout.Link("btnChat", btnChatPlayer);
    layout.Link("btnChatOpp", btnChatOpp);
    layout.Link("objDebug", objDebug);
    layout.Link("objMovingHand", objMovingHand);
    layout.Link("SeasonalCoin", objNorouzCoin);
    layout.Link("topContainer", topContainer);
    layout.Link("topRow", _topRow);
    layout.Field("fullWidth", _fullWidth);
    layout.Field("topContainerPos2", topContainerPos2);
    // The layout's own position is the first of the two places, and the container starts at rest
    // there.
    topContainerDesPos = topContainerPos1 = topContainer->LocalPosition();
    // The bars belong to the plates, so both plates must be linked by now.
    prgPlayerHealth = _playerPlate->prgHealth;
    prgOpponentHealth = _opponentPlate->prgHealth;

    layout.OnClick("btnPaused", &WidgetMissionAction::btnPaused_Clicked);
    layout.OnClick("btnChat", &WidgetMissionAction::btnChat_Clicked);
    layout.OnClick("btnTopContainer", &WidgetMissionAction::btnTopContainer_clicked);
    Listen(chatContainer->Chosen, [this](int templateId) { ShowSingleChat(templateId, Team::Player); });
    ListenToBattle();
}

void WidgetMissionAction::ListenToBattle()
{
    Listen(MissionManager::MissionPrepared, [this] { _isNewBattle = true; });
    // This moves the deck on as well as the picture, so it has to run once for each card played.
    Listen(MissionManager::CardPlayed, [this](int slot) { Hand->ShowNextCard(slot); });
    Listen(MissionManager::OpponentDropped, [this](int uid) { _oppCards->ShowOppLastCard(uid); });
    Listen(MissionManager::MultiKilled, [this](int kills) { playerMultipleKills->ShowKills(kills); });
    Listen(MissionManager::Earned, [this](const Earning& earning) { ShowEarning(earning); });
    Listen(Mission::StepCounted, [this] { ShowCastleHealth(); });
    // The peer's word can fell a castle between two steps.
    Listen(Mission::Finished, [this](Mission_ENDREASON) { ShowCastleHealth(); });
    Listen(RealtimeManager::ChatReceived, [this](int templateId) { ShowSingleChat(templateId, Team::Opponent); });
}

void WidgetMissionAction::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    // Reading the flag also clears it, so a later SetData without a new battle leaves the deck and
    // the other parts as they are.
    if (std::exchange(_isNewBattle, false))
        SetUpBattle();
    Hand->Reveal();
    chatContainer->Hide();
    chatFinalPlayer->Hide();
    chatFinalOpponent->Hide();
    // Either side may speak first, so neither button waits for a bubble to give it back.
    btnChatPlayer->SetActive(true);
    btnChatOpp->SetActive(true);
}

// Puts the parts into their opening state. The deal has to be done before SetData calls Reveal,
// which shows what the deck holds.
void WidgetMissionAction::SetUpBattle()
{
    _clock->HideFinalSeconds();
    Hand->Deal();
    objMovingHand->SetActive(false);
    _playerPlate->Show(Game::Client, PacketManager::TrophyDecreasedAtStart);
    _opponentPlate->Show(Game::Opponent, 0);
    // Comes after both Show calls, which set the bars to full and would cover the castles' real
    // health.
    ShowCastleHealth();
    _supply->Reset();
    _oppCards->Clear();
    // Puts the banner at the end of its curves, so one left from the last battle doesn't play on.
    playerMultipleKills->Percent = 1;
    objDebug->Reset();
    objNorouzCoin->SetActive(Consts::SpecialEvent == "Noruz");
}

void WidgetMissionAction::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    _supply->AnnounceDoubleIncome();
    // A missing tag reads as -1 and shows no hand. Update hides the hand while a card is held, and
    // this check may bring it back afterwards as long as the tag still matches.
    if (Mission::TotFrames > kStepsBeforeTeaching &&
        ZolmarAnalytics::GetTag(TAGS::tut_steps, -1) == kTutorialBattleStep)
        objMovingHand->SetActive(true);
}

void WidgetMissionAction::Hide()
{
    SlidingScreen::Hide();
    _touch->PutBack();
}

void WidgetMissionAction::Update()
{
    SlidingScreen::Update();
    const float ease = kTopContainerRate * Time::Delta();
    topContainer->SetLocalPosition(Lerp(topContainer->LocalPosition(), topContainerDesPos, ease));
    // A canvas of 900 against a full width of 1,200 gives 0.75. A wider canvas keeps the scale at
    // 1.
    for (SceneObject* piece : _topRow)
        piece->SetLocalScale(std::min(Canvas::Size().x / _fullWidth, 1.0f));
    // The pointing hand has made its point while the player holds a card.
    if (MissionManager::HasMovingCard())
        objMovingHand->SetActive(false);
}

void WidgetMissionAction::ShowSingleChat(int templateId, Team team)
{
    // The bubble looks its text up by this id, and one sent by the opponent may name a row that
    // isn't in this table.
    if (!CommonDB::ChatTemplates.HasRow(templateId))
        return;
    Audio::PlayInterfaceSound("chat");
    // Leaves before SendChat, so a received line isn't sent back.
    if (team == Team::Opponent)
        return chatFinalOpponent->Show(GUIChatSingle::ChatEffect::Message, templateId, kChatDuration, btnChatOpp);

    chatContainer->Hide();
    RealtimeManager::SendChat(static_cast<int>(GUIChatSingle::ChatKind::TemplateText), templateId);
    // The bubble hides the chat button while it is up and gives it back in its own Hide.
    chatFinalPlayer->Show(GUIChatSingle::ChatEffect::Message, templateId, kChatDuration, btnChatPlayer);
}

void WidgetMissionAction::ShowCastleHealth()
{
    // Neither plate is touched until both castles exist.
    if (!Mission::PlayerCastle || !Mission::OppCastle)
        return;
    _playerPlate->ShowHealth(*Mission::PlayerCastle);
    _opponentPlate->ShowHealth(*Mission::OppCastle);
}

void WidgetMissionAction::ShowEarning(const Earning& earning)
{
    _supply->ShowAddMissionScoreEffect(earning.Amount, ToWorld(earning.Point));
    // A kill gets the flying star but no label from here.
    if (earning.MyKind != Earning::Kind::Kill)
        UnitLabels::Me->ShowGainScore(earning.Amount, ToWorld(earning.Point));
}

void WidgetMissionAction::btnPaused_Clicked()
{
    GUIManager::GoToSection(SECTION::Pause);
}

void WidgetMissionAction::btnChat_Clicked()
{
    if (chatContainer->Object().ActiveSelf())
        chatContainer->Hide();
    else
        chatContainer->Show();
}

void WidgetMissionAction::btnTopContainer_clicked()
{
    // Compares the goal and not the current position, so a tap during the slide turns it round.
    topContainerDesPos = topContainerDesPos == topContainerPos1 ? topContainerPos2 : topContainerPos1;
}
