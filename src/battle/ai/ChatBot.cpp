/*
 * Makes remarks at irregular intervals, prompted by the balance of power and the clock.
 * ResetFromDB draws the battle's temper from the ranges that Bind has read, and Update then counts
 * time up to the next check. A remark has to pass the battle's _canChat, the check's
 * chatProbability and the chance of its own situation, and leaves through LineToSend. The powers
 * seen at a check are kept for the next, which is how a sudden loss is noticed.
 */
#include "battle/ai/ChatBot.h"

#include "battle/Mission.h"
#include "battle/ai/AIManager.h"
#include "core/ZolmarDebug.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(ChatBot);

namespace {

constexpr float kIntervalJitter = 2; // seconds
/// How many steps count as a battle's opening, and as its close.
constexpr int kEdgeFrames = 400;

float DrawFrom(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

} // namespace

void ChatBot::ChatBotSituation::Init()
{
    value = DrawFrom(MinMax);
}

bool ChatBot::ChatBotSituation::isOK() const
{
    return Random::Value() < value;
}

void ChatBot::ChatBotSituation::ShowChat() const
{
    LineToSend.emit(Random::Pick(ChatIds));
    ZolmarDebug::Log(name);
}

void ChatBot::ResetFromDB()
{
    SetEnabled(Mission::IsOnlineOperation());

    // Settled once for the battle: at a CanChat of 0.7, about three battles in ten pass in
    // silence, though the checks go on.
    _canChat = Random::Value() < CanChat;
    _checkInterval = DrawFrom(CheckInterval);
    ScheduleCheck();
    chatProbability = DrawFrom(ChatProbability);
    for (ChatBotSituation* situation : Situations())
        situation->Init();
    // With zeros here the first check cannot mistake the starting powers for a sudden loss.
    _oldPlayerPower = _oldAiPower = 0;
}

void ChatBot::Bind(Binder& layout)
{
    layout.Sibling(_AImanager);
    layout.Field("CheckInterval", CheckInterval);
    layout.Field("CanChat", CanChat);
    layout.Field("ChatProbability", ChatProbability);
    for (ChatBotSituation* situation : Situations()) {
        const auto settings = layout.Required<DataNode>(situation->name);
        situation->MinMax = settings.Require("MinMax").As<Vec2>();
        situation->ChatIds = settings.Require("ChatIds").As<std::vector<int>>();
        // ShowChat picks from this list without a check of its own, so an empty one is reported
        // while the layout is read.
        if (situation->ChatIds.empty())
            settings.Fail("a situation needs at least one line");
    }
}

void ChatBot::Update()
{
    if (_interval < _checkIntervalApprox) {
        _interval += Time::Delta();
        return;
    }

    ScheduleCheck();
    LogState();
    if (_canChat && Random::Value() <= chatProbability) {
        if (const ChatBotSituation* situation = ChooseSituation())
            situation->ShowChat();
    }
    // Kept after the choice, and also when nothing was said; any earlier, and the powers would be
    // compared with themselves.
    _oldPlayerPower = Mission::PlayerPower();
    _oldAiPower = Mission::OpponentPower();
}

std::array<ChatBot::ChatBotSituation*, 8> ChatBot::Situations()
{
    return {&LateStart,     &StartGame,           &EndGame,        &RandomChat, &PowerDiffUp,
            &PowerDiffDown, &PlayerPowerJumpDown, &AIPowerJumpDown};
}

void ChatBot::ScheduleCheck()
{
    _interval = 0;
    // A _checkInterval of 10 gives waits of about 8 to 12 seconds.
    _checkIntervalApprox = _checkInterval + kIntervalJitter * Random::Range(-1.0f, 1.0f);
}

void ChatBot::LogState() const
{
    std::string state;
    const auto add = [&state](std::string_view name, auto value) { state += Format("{0}: {1}\n", name, value); };
    add("_canChat", _canChat);
    add("chatProbability", chatProbability);
    add("_checkIntervalApprox", _checkIntervalApprox);
    add("PlayerPower", Mission::PlayerPower());
    add("OpponentPower", Mission::OpponentPower());
    for (const ChatBotSituation* situation : {&PowerDiffUp, &PowerDiffDown, &PlayerPowerJumpDown, &AIPowerJumpDown,
                                              &StartGame, &EndGame, &LateStart, &RandomChat})
        add(situation->name, situation->value);
    ZolmarDebug::Log(state);
}

const ChatBot::ChatBotSituation* ChatBot::ChooseSituation() const
{
    const float player = Mission::PlayerPower();
    const float ai = Mission::OpponentPower();
    // Earlier entries take precedence. At a player power of 100 the first applies above 300 for
    // the AI, the second below 33.
    const std::pair<const ChatBotSituation*, bool> inOrder[] = {
        {&PowerDiffUp, ai > 3 * player},
        {&PowerDiffDown, ai < 0.33f * player},
        {&PlayerPowerJumpDown, player < 0.5f * _oldPlayerPower},
        {&AIPowerJumpDown, ai < 0.5f * _oldAiPower},
        {&StartGame, Mission::TotFrames < kEdgeFrames},
        {&EndGame, Mission::TotFrames > Mission::MaxFrames - kEdgeFrames},
        {&LateStart, !_AImanager->AllowToDrop()},
        {&RandomChat, true},
    };
    for (const auto& [situation, applies] : inOrder) {
        // A situation that applies but fails its chance gives way to the next, so RandomChat may
        // still speak in its place.
        if (applies && situation->isOK())
            return situation;
    }
    return nullptr;
}
