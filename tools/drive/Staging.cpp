#include "drive/Staging.h"

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/scene/Scene.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUITopContainer.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

namespace {

/// Turns a point as the player sees it into one of the field.
Vec3 OnField(float x, float z)
{
    return Vec3(x, 0, z) * (Mission::IamHost ? 1.0f : -1.0f);
}

void BringDown(GameUnitController& castle)
{
    castle.ApplyDamage(castle.Health * 100);
}

} // namespace

void Staging::Run(ScriptLine& line)
{
    const std::string what = line.Word("what to stage");
    if (what == "battle")
        return StartBattle(line);
    if (Game::GameState != GameSTATE::MissionAction)
        throw LineFailed("found no battle");

    if (what == "player" || what == "opponent")
        Place(what == "player" ? Team::Player : Team::Opponent, line);
    else if (what == "look")
        LookAt(line.SignedNumber("X"));
    else if (what == "clock")
        Mission::TotFrames = Mission::MaxFrames - RoundToInt(line.Number("SECONDS") * CommonDB::FramePerSec);
    else if (what == "win" || what == "lose")
        BringDown(what == "win" ? *Mission::OppCastle : *Mission::PlayerCastle);
    else
        throw BadLine(Format("'{0}' cannot be staged", what));
}

void Staging::StartBattle(ScriptLine& line)
{
    const int arena = TruncateToInt(line.Number("ARENA"));
    const std::string side = line.Word("host or guest");
    if (side != "host" && side != "guest")
        throw BadLine(Format("'{0}' is neither host nor guest", side));
    _driver.WaitForStart();
    // The home screen hides the battle camera as it arrives, so let it arrive first.
    _driver.Wait(1);

    Game::Opponent = Game::Client;
    Game::Opponent.name = "Ironside";
    Game::Opponent.avatar_no = 7;
    Mission::OpponentId = "bot-0";
    Game::ForceHost = side == "host" ? ForcedHostMODE::ForceHost : ForcedHostMODE::ForceGuest;
    Mission::OppKind = OperationKind::QuickBattle;
    Mission::MissionNo = Mission::SceneNo = arena;
    Scene::Load(Format("Level {0}", arena));
    SetActive(GUIManager::Me->TopWidget, false);
    MissionManager::StartMission();
    if (!_driver.WaitUntil([] { return Game::GameState == GameSTATE::MissionAction; }))
        throw LineFailed("found that the battle did not start");
}

void Staging::Place(Team team, ScriptLine& line)
{
    const int card = TruncateToInt(line.Number("CARD"));
    const float x = line.SignedNumber("X");
    const Vec3 point = OnField(x, line.SignedNumber("Z"));
    const int lane = Mission::DropPosToWayLine(point);
    GameUnitController* unit =
        Mission::Rules.SpawnMovingUnit(card, Mission::TotFrames + 1, team, lane, ToIntVec3(point), true);
    if (!unit)
        throw BadLine(Format("card {0} has no unit", card));
    // It has no time to wait, in which a helicopter would come down to its flying height.
    unit->EnterBattle();
}

void Staging::LookAt(float x)
{
    MissionCamera& camera = *MissionManager::MissionCam;
    Vec3 position = camera.Object().Position();
    position.x = OnField(x, 0).x;
    camera.Object().SetPosition(position);
    // A pan of no length keeps it within its bounds, and holds the follow off.
    camera.MoveCam(0);
}
