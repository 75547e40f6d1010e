#pragma once

#include "core/Game.h"
#include "engine/scene/Time.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"
#include "support/CoreFixture.h"

/// The battle object and an arena, with no interface over them.
class StageTest : public CoreFixture {
protected:
    StageTest()
    {
        Time::SetFixedStep(1.0f / CommonDB::FramePerSec);
        SceneObject& battle = Scene::Instantiate("stage/battle");
        battle.KeepAcrossScenes();
        manager = battle.Get<MissionManager>();
        manager->FirstTimeInit();
    }
    ~StageTest() override
    {
        Scene::Reset();
        Mission::ResetState();
    }

    /// Sets up a battle against a person who is ready, and who drops only what the test drops for them.
    static void Prepare(bool asHost = true, OperationKind kind = OperationKind::QuickBattle, int arena = 0)
    {
        Mission::OppKind = kind;
        Mission::OpponentId = "peer";
        Mission::OpponentReady = true;
        Mission::IamHost = asHost;
        Scene::Load("Level " + std::to_string(arena));
        MissionManager::StartMission();
    }

    /// The same, past the countdown.
    static void Begin(bool asHost = true)
    {
        Prepare(asHost);
        MissionManager::BeginAction();
    }

    /// A lane unit enters on the lane at that depth, and at that x too.
    static GameUnitController& Place(int cardUid, Team team, int x, int z = 0)
    {
        const int lane = Mission::Field().WayLineAt(static_cast<float>(z));
        return *Mission::Rules.SpawnMovingUnit(cardUid, Mission::TotFrames + 1, team, lane, {x, 0, z}, true);
    }

    static float CameraX() { return MissionManager::MissionCam->Object().Position().x; }

    Ref<MissionManager> manager;
};
