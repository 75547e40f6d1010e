/*
 * Runs the scripted side of a mission as a coroutine. When MissionPrepared fires, StartCareer ends
 * the previous script and starts either the fixed Tutorial or CareerGeneric, which parses the
 * mission's script file and performs its commands in order. A message stops game time, so a wait
 * in game seconds holds the script until the player has tapped. Mission::Checkpoint and
 * _initCheckPoint together decide which commands are skipped when a mission begins at a later
 * checkpoint.
 */
#include "services/career/Missions.h"

#include <algorithm>

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFiles.h"
#include "services/career/IncomingMessage.h"
#include "stage/MissionManager.h"

REGISTER_COMPONENT(Missions);

namespace {

/// Game time, so it passes only once the message has been tapped away.
constexpr Seconds kUntilDismissed{0.1f};

void Say(std::string_view key, VOICE voice = VOICE::None)
{
    IncomingMessage::ShowMessage(ASSISTANT::Girl, voice, GameDic::missionScript(key));
}

bool PlayerHasWon()
{
    return Game::GameState == GameSTATE::MissionEnding && Mission::EndReason == Mission_ENDREASON::PlayerWon;
}

Routine Tutorial()
{
    while (Game::GameState != GameSTATE::MissionAction)
        co_await NextFrame{};
    co_await Seconds{1};
    Say("%tut_1%", VOICE::Welcome);
    co_await kUntilDismissed;
    Say("%tut_2%");
    co_await kUntilDismissed;
    co_await Seconds{0.2f};
    Say("%tut_3%");
    co_await kUntilDismissed;

    while (Game::GameState != GameSTATE::MissionEnding)
        co_await NextFrame{};
    co_await Seconds{1};
    // Nothing follows this message, so there is no wait for the tap.
    Say("%tut_4%", VOICE::Welldone);
}

} // namespace

void Missions::StartCareer(int missionNo)
{
    // Two scripts at once would both write Mission::Checkpoint and compete for the message box.
    StopCareer();
    _me->StartCoroutine(missionNo == kTutorial ? Tutorial() : _me->CareerGeneric(missionNo));
}

void Missions::StopCareer()
{
    if (_me)
        _me->StopAllCoroutines();
    // The box has to go with the script that waited on it; closing it also lets game time run
    // again, except under the pause section.
    IncomingMessage::Close();
}

void Missions::Bind(Binder& layout)
{
    _me = this;
    layout.Field("careerMissionsData", careerMissionsData);
    Listen(MissionManager::MissionPrepared, [] {
        if (Mission::OppKind == OperationKind::MainCampaign)
            StartCareer(Mission::MissionNo);
        else if (Mission::OppKind == OperationKind::Tutorial)
            StartCareer(kTutorial);
    });
}

Routine Missions::CareerGeneric(int missionNo)
{
    ZolmarDebug::Log(Format("Starting Mission {0}", missionNo));
    // Saved before the script runs, because its CHECKPOINT commands overwrite Mission::Checkpoint.
    _initCheckPoint = Mission::Checkpoint;
    MissionManager::Me->StartCountdown();
    while (Game::GameState == GameSTATE::MissionStarting)
        co_await NextFrame{};

    // Keeps the highest mission reached: replaying mission 3 with the tag at 7 leaves it at 7.
    ZolmarAnalytics::SetTag(TAGS::career_mission,
                            std::max(ZolmarAnalytics::GetTag(TAGS::career_mission, 0), missionNo));
    co_await Seconds{0.5f};

    // A newer database may hold missions that this build has no script for.
    if (missionNo >= std::ssize(careerMissionsData))
        co_return;
    const MissionScript script = MissionScript::Parse(DataFiles::ReadText(careerMissionsData[missionNo]));
    for (const ScriptCommand& command : script.commands) {
        Routine performing = Perform(command);
        co_await performing;
    }
    if (script.faultyLine)
        Log::Error(Format("The script of mission {0} ends at a malformed line: {1}", missionNo, *script.faultyLine));
    else
        Time::SetScale(1);
}

// The command is taken by value, so the coroutine holds its own copy while it is suspended.
Routine Missions::Perform(ScriptCommand command)
{
    switch (command.kind) {
    case ScriptCommand::Kind::Checkpoint:
        // Set even while skipping, since this is how BeforeCheckpoint learns how far the script
        // has come. For a start at checkpoint 2, CHECKPOINT 1 gives 1 < 2, so the waits and
        // dialogs after it are skipped; CHECKPOINT 2 gives 2 < 2, which is false, so the script
        // pauses for a second and goes on.
        Mission::Checkpoint = command.checkpoint;
        if (!BeforeCheckpoint() && command.checkpoint > 1)
            co_await Seconds{1};
        break;
    case ScriptCommand::Kind::Wait:
        if (!BeforeCheckpoint())
            co_await Seconds{command.seconds};
        break;
    case ScriptCommand::Kind::Dialog:
        if (!BeforeCheckpoint()) {
            Say(command.key, command.voice);
            co_await kUntilDismissed;
        }
        break;
    case ScriptCommand::Kind::WaitWin:
        // Not tied to the checkpoint. It holds the script until the player wins or StopCareer ends
        // the coroutine.
        while (!PlayerHasWon())
            co_await NextFrame{};
        break;
    }
}

bool Missions::BeforeCheckpoint() const
{
    // At the start the two are equal, so commands ahead of the first CHECKPOINT line are not
    // skipped.
    return Mission::Checkpoint < _initCheckPoint;
}
