/*
 * Leads a battle through its stages on screen. StartMission resets the rules, the opponent and the
 * field and shows the intro; the countdown ends in BeginAction, and Finished leads to OnFinished,
 * which clears the field and opens the ending. FixedUpdate steps the rules, while Update only
 * refreshes the drop areas and castle lights during the action. The static MovingCard links the
 * dragging code to this class: it decides which drop area is shown, and DropCard empties it.
 */
#include "stage/MissionManager.h"

#include "battle/ai/AIManager.h"
#include "battle/ai/ChatBot.h"
#include "core/Game.h"
#include "core/audio/AudioManager.h"
#include "core/language/GameDic.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Quad.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/GUIManager.h"
#include "stage/effects/BombEffect.h"
#include "stage/effects/SpecialEffectManager.h"
#include "stage/world/FieldHalf.h"
#include "stage/world/MissionAssets.h"
#include "stage/world/MissionCamera.h"
#include "stage/world/MissionShield.h"

REGISTER_COMPONENT(MissionManager);

namespace {

constexpr int kCountdownFrames = 150;
// Belongs to the frame count above: the last value sent is 149 * 0.00667, about 0.994. Change both
// together to keep the countdown ending just below 1.
constexpr float kCountdownPerFrame = 0.00667f;
constexpr float kEndingFogStart = 1000, kEndingFogEnd = 2000;
constexpr float kArrowsPerLane = 15;

} // namespace

void MissionManager::Bind(Binder& layout)
{
    layout.Link("AIPlayer", AIPlayer);
    layout.Link("AIChat", AIChat);
    layout.Link("missionCam", missionCam);
    layout.Link("LeftHalf", _leftHalf);
    layout.Link("RightHalf", _rightHalf);
    layout.Link("shields", shields);
    layout.Link("wayLines", wayLines);
    layout.Link("bombArea", bombArea);
    layout.Link("spawnIndicator", spawnIndicator);
    layout.Link("spawnEffectBomb", spawnEffectBomb);
    layout.Link("spawnEffectUnit", spawnEffectUnit);
    layout.Link("spawnEffectBuilding", spawnEffectBuilding);
    layout.Link("debugTrans", debugTrans);
    layout.Link("cutSceneDirector", cutSceneDirector);
    layout.Link("cutSceneCam", cutSceneCam);
    matTransparentGround = layout.Required<std::shared_ptr<Material>>("matTransparentGround");
    matBomb = layout.Required<std::shared_ptr<Material>>("matBomb");
    matBuildArea = layout.Required<std::shared_ptr<Material>>("matBuildArea");
    matTowerArea = layout.Required<std::shared_ptr<Material>>("matTowerArea");
}

void MissionManager::FirstTimeInit()
{
    // The static methods reach the object through Me, so this must run before StartMission or
    // DropCard.
    Me = this;
    MissionCam = missionCam;
    Object().SetActive(false);
}

void MissionManager::Awake()
{
    Listen(BothSidesReady, [this] {
        if (OppKind != OperationKind::MainCampaign && OppKind != OperationKind::Tutorial)
            StartCountdown();
    });
    Listen(Finished, [this](Mission_ENDREASON reason) { OnFinished(reason); });
    Listen(SpecialEffectManager::Shown, [](SPEffects kind, Vec3 position) {
        if (SpecialEffectManager::ShakesCamera(kind))
            ShakeFrom(position);
    });
}

void MissionManager::OnDisable()
{
    // The held card is static and would otherwise still be in hand when the next battle is shown.
    MovingCard.reset();
}

void MissionManager::OnDestroy()
{
    // The rules were given the address of _cast, which is a member and goes away with this object.
    Rules.SetListener(nullptr);
}

void MissionManager::StartMission()
{
    Me->ResetFromDB();
}

void MissionManager::RestartMission()
{
    RestartRequested.emit();
}

void MissionManager::ShowOnlineSearch(OperationKind operation, std::string_view opponentId)
{
    // An outdated game stops here, before any screen changes or an opponent is requested.
    if (Game::Version < CommonDB::ReleaseVersion) {
        GUIManager::ShowPopup(POPUP::Info, " ;" + std::string(GameDic::tr(Dic::gameversion_is_low)));
        return;
    }
    GUIManager::HideAllPopups();
    GUIManager::GoToSection(SECTION::OnlineSearch, opponentId);
    MatchMakingRequested.emit(operation, std::string(opponentId));
}

void MissionManager::ResetFromDB()
{
    // Switching the cut-scene off first rewinds it for a tutorial that is played again.
    cutSceneDirector->SetActive(false);
    cutSceneDirector->SetActive(OppKind == OperationKind::Tutorial);
    MovingCard.reset();
    // Set before the reset, so that _cast hears whatever the rules report from then on.
    Rules.SetListener(&_cast);
    ResetBattle();

    // Must come before MissionPrepared: Awake, which listens for both sides being ready, does not
    // run while the object is hidden.
    Object().SetActive(true);
    // A countdown left from an interrupted battle would go on and begin this one too early.
    StopCoroutine(startCoroutin);
    ResetOpponent();
    ResetField();
    MissionPrepared.emit();
    ShowIntro();
}

void MissionManager::ResetOpponent()
{
    if (OpponentIsAI()) {
        AIPlayer->ResetFromDB();
        AIChat->ResetFromDB();
    } else {
        SetActive(AIPlayer, false);
    }
}

void MissionManager::ResetField()
{
    // Comes first because the shields below take their model from it.
    MissionAssets::Me->ResetFromDB();
    for (MissionShield* shield : shields)
        shield->ShowFor(IamHost, MissionAssets::Me->shieldModel);
    missionCam->ResetFromDB();

    // The player's own half is blue either way: the left one for the host, the right one for the
    // guest.
    _leftHalf->Reset(IamHost ? "blue" : "red");
    _rightHalf->Reset(IamHost ? "red" : "blue");
    _playerHalf = IamHost ? _leftHalf : _rightHalf;
    TrapPosesPlayer = _playerHalf->trapPoses;
    TowerPosesPlayer = _playerHalf->towerPoses;

    // A battle that was broken off may have left its marks on the field.
    HideSpawnEffects();
    HighlightLane(std::nullopt);
    bombArea->SetActive(false);
    // The sign turns the arrows round, so that they point the other way for the host than for the
    // guest.
    matTransparentGround->textureScale = {IamHost ? -kArrowsPerLane : kArrowsPerLane, 1};
}

void MissionManager::ShowIntro()
{
    const bool isTutorial = OppKind == OperationKind::Tutorial;
    // Written for both cases, since OnFinished turns the fog on and it would otherwise stay for
    // the next battle.
    Atmosphere::Current().fog = isTutorial;
    SetActive(missionCam, !isTutorial);
    AudioManager::PutListenerOn(isTutorial ? cutSceneCam->Object() : *missionCam->Ear);
    GUIManager::GoToSection(isTutorial ? SECTION::MissionStartingTutorial : SECTION::MissionStarting);
}

void MissionManager::StartCountdown()
{
    // A second call starts again from 0 instead of running two countdowns side by side.
    StopCoroutine(startCoroutin);
    startCoroutin = StartCoroutine(StartingCoroutine());
}

Routine MissionManager::StartingCoroutine()
{
    ZolmarDebug::Log("Starting Mission Coroutine");
    // Counts frames and not seconds: 150 frames last 2.5 seconds at 60 frames a second, and longer
    // at a lower rate.
    for (int frame = 0; frame < kCountdownFrames; ++frame) {
        CountdownAdvanced.emit(static_cast<float>(frame) * kCountdownPerFrame);
        co_await NextFrame{};
    }
    BeginAction();
}

void MissionManager::BeginAction()
{
    // A battle that has ended before its start, by a time-out, must be neither revived nor charged.
    if (Game::GameState != GameSTATE::MissionStarting)
        return;
    GUIManager::GoToSection(SECTION::MissionAction);
    Game::GameState = GameSTATE::MissionAction;
    // Raised last, so that listeners find the section open and the state already MissionAction.
    // That state also makes a second call return at the check above.
    ActionBegan.emit();
}

void MissionManager::OnFinished(Mission_ENDREASON reason)
{
    // A battle can end during its countdown, which must not run on into the ending.
    StopCoroutine(startCoroutin);
    // No drop follows the end, so a card still in the air would leave its marks on the field.
    MovingCard.reset();
    HideSpawnEffects();
    HighlightLane(std::nullopt);
    // Called directly because Update stops doing so once the action is over. With no card held, it
    // hides all three areas.
    UpdateDropAreas();

    Air& air = Atmosphere::Current();
    air.fog = true;
    air.fogStart = kEndingFogStart;
    air.fogEnd = kEndingFogEnd;
    GUIManager::GoToSection(SECTION::MissionEnding, std::to_string(static_cast<int>(reason)));
}

void MissionManager::FixedUpdate()
{
    // Unlike Update, this does not wait for the action: the rules are stepped as soon as the
    // assets exist.
    if (MissionAssets::Me)
        StepBattle();
}

void MissionManager::Update()
{
    if (Game::GameState != GameSTATE::MissionAction)
        return;
    UpdateDropAreas();
    _cast.UpdateCastleLights();
}

void MissionManager::UpdateDropAreas()
{
    // There is no player's half until the first ResetField.
    if (!_playerHalf)
        return;
    // Whoever sets MovingCard must give it unit data, as it is read here without a check.
    const UnitType heldType = MovingCard ? MovingCard->MyUnitData->UnitType : UnitType::None;
    if (MovingCard)
        _matTimer = Repeat(_matTimer + 0.5f * Time::Delta(), 1);

    // The held type matches at most one of the three areas, so the other areas are hidden by the
    // same call that moves their texture.
    const auto showFor = [&](UnitType type, SceneObject& area, Material& material) {
        area.SetActive(heldType == type);
        material.textureOffset = {-_matTimer, 1};
    };
    showFor(UnitType::Tower, *_playerHalf->towerArea, *matTowerArea);
    showFor(UnitType::Trap, *_playerHalf->buildArea, *matBuildArea);
    showFor(UnitType::Bomb, *bombArea, *matBomb);
}

void MissionManager::DropCard()
{
    // Empties MovingCard before anything is raised, so listeners already see no card in hand and a
    // repeated call cannot play it twice.
    if (const std::optional<HeldCard> card = std::exchange(MovingCard, std::nullopt)) {
        CardReleased.emit();
        // The order matters: the rules are asked only if the card can spawn, and the hand slot is
        // reported empty only if they accept the drop.
        if (card->CanSpawn &&
            DropPlayerCard(card->MyUnitData->UID, card->WayLineNo, ToIntVec3(Me->spawnIndicator->Position())))
            CardPlayed.emit(card->CardSlot);
    }
    Me->HighlightLane(std::nullopt);
}

void MissionManager::HighlightLane(std::optional<int> wayLine)
{
    // Each lane is set, which also turns off the one lit before. With lane 1 of three the result
    // is off, on, off; an empty value equals no index and turns all of them off.
    for (int lane = 0; Quad * highlight : wayLines)
        highlight->SetEnabled(lane++ == wayLine);
}

void MissionManager::HideSpawnEffects()
{
    SetActive(spawnEffectBomb, false);
    spawnEffectUnit->SetActive(false);
    spawnEffectBuilding->SetActive(false);
}

void MissionManager::ShakeFrom(Vec3 scenePos)
{
    // Until FirstTimeInit has set the camera, the call does nothing.
    if (MissionCam)
        MissionCam->Shake(MissionCam->EffectMult(scenePos));
}
