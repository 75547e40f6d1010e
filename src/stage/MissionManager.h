#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Mission.h"
#include "engine/scene/Component.h"
#include "stage/world/BattleCast.h"

class AIManager;
class BombEffect;
class Camera;
class ChatBot;
class FieldHalf;
class Material;
class MissionCamera;
class MissionShield;
class Quad;

/// The card that the player is dragging over the field.
struct HeldCard {
    const UnitData* MyUnitData = nullptr;
    int CardSlot = 0;
    bool CanSpawn = false;
    int WayLineNo = 0;
};

/// Conducts a battle on screen: it sets the field up, steps the rules, counts down to the start and takes the drops.
/// Its object lives as long as the game, and is shown only during battles.
class MissionManager final : public Component, public Mission {
public:
    void FirstTimeInit();
    /// The battle scene has loaded.
    static void StartMission();
    static void RestartMission();
    static void ShowOnlineSearch(OperationKind operation, std::string_view opponentId);

    /// Runs the start countdown. It begins by itself, except in the campaign and the tutorial.
    void StartCountdown();
    /// What the countdown ends with, and the tutorial's camera flight too.
    static void BeginAction();

    static bool HasMovingCard() { return MovingCard.has_value(); }
    /// Lets go of the held card, and plays it at `spawnIndicator` if it can spawn there.
    static void DropCard();
    /// Lights one lane, or none.
    void HighlightLane(std::optional<int> wayLine);
    void HideSpawnEffects();

    /// Shakes the camera as hard as something at that place is felt.
    static void ShakeFrom(Vec3 scenePos);

    static inline Ref<MissionManager> Me;
    static inline Ref<MissionCamera> MissionCam;
    /// Written by whoever drags it.
    static inline std::optional<HeldCard> MovingCard;

    // For the battle screens, the career scripts and the server link. Mission has more.
    /// The field is set up and waits for both sides. The intro's section follows at once.
    static inline Signal<> MissionPrepared;
    /// Once in each frame of the countdown, from 0 to just below 1.
    static inline Signal<float> CountdownAdvanced;
    static inline Signal<> ActionBegan;
    /// The held card has been let go, whether it is played or not.
    static inline Signal<> CardReleased;
    /// The hand slot that is empty now.
    static inline Signal<int> CardPlayed;
    /// The card's id.
    static inline Signal<int> OpponentDropped;
    static inline Signal<int> MultiKilled;
    /// Whoever listens must bring the amount to MissionScore, as a score star does.
    static inline Signal<const Earning&> Earned;
    static inline Signal<> RestartRequested;
    static inline Signal<OperationKind, const std::string&> MatchMakingRequested;

    Ref<AIManager> AIPlayer;
    Ref<SceneObject> spawnIndicator, spawnEffectUnit, spawnEffectBuilding;
    Ref<BombEffect> spawnEffectBomb;
    std::vector<Ref<SceneObject>> debugTrans;
    std::vector<Ref<SceneObject>> TrapPosesPlayer, TowerPosesPlayer;
    Ref<SceneObject> cutSceneDirector;
    Ref<Camera> cutSceneCam;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ResetFromDB();
    void ResetOpponent();
    void ResetField();
    void ShowIntro();
    Routine StartingCoroutine();
    void OnFinished(Mission_ENDREASON reason);
    void UpdateDropAreas();

    Ref<ChatBot> AIChat;
    Ref<MissionCamera> missionCam;
    Ref<FieldHalf> _leftHalf, _rightHalf, _playerHalf;
    std::vector<Ref<MissionShield>> shields;
    std::vector<Ref<Quad>> wayLines;
    Ref<SceneObject> bombArea;
    std::shared_ptr<Material> matTransparentGround, matBomb, matBuildArea, matTowerArea;
    float _matTimer = 0;
    TaskId startCoroutin = TaskId::None;
    BattleCast _cast;
};
