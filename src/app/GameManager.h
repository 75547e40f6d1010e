#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "core/database/Enumerations.h"
#include "engine/scene/Component.h"

class AudioManager;
class GUIManager;
class MainGameObject;
class MissionManager;
class VideoADManager;
class TutorialManager;
struct SceneLoad;

/// Brings the game up, and moves it between the base and the battles.
class GameManager final : public Component, public Game {
public:
    /// Starts the managers and leaves only the server link switched on, until the database is in.
    void Init();
    static void EnableMainGameObjects();
    /// The profile is ready, at launch or after an account has been restored.
    void MainClientLoadFinished();

    void LoadMainBase();
    void LoadMission(OperationKind opKind, int missionNo, int checkpoint);

    static inline Ref<GameManager> Me;
    /// The player has been read from the device, and nothing has looked at the profile yet.
    static inline Signal<> ClientLoaded;

    bool FirstTimeMainBase = true;
    bool AllDataGatheredFromServer = false;

private:
    void Bind(Binder& layout) override;
    void Start() override;
    void Update() override;

    void RegisterClient();
    void FollowSceneLoads();
    void FollowSplashScreen();
    void MainBaseLoadingIsDone();
    void MissionLoadingIsDone();
    void CountPlayingTime();

    Ref<AudioManager> audioManager;
    Ref<GUIManager> guiManager;
    Ref<VideoADManager> videoADManager;
    Ref<TutorialManager> tutorialManager;
    Ref<MissionManager> MM;
    std::vector<Ref<MainGameObject>> MainGameObjects;

    /// Seconds that the splash screen stays once all data is in.
    float WaitAtSplash = 2;
    float LoadingStepWeight = 1;
    int LoadingStepNo = 0;
    std::shared_ptr<const SceneLoad> AsyncOpMission, AsyncUnloadMission;
    /// The game time of the last arrival at the base.
    float _lastTotTime = 0;
};
