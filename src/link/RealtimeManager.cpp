/*
 * Joins the socket to the rest of the game: its events go to the member handlers, and signals from
 * Mission and ChatBot leave through the sending methods. Awake sets Me and registers both
 * directions, so Connect does nothing before it. The fixed step sends a held match request and
 * watches an online battle, but only while Connected is set.
 */
#include "link/RealtimeManager.h"

#include "battle/ai/ChatBot.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(RealtimeManager);

void RealtimeManager::Connect()
{
    if (!Me)
        return;
    Me->socketIO.Connect(Me->url);
    Me->_watchdog.Configure();
}

void RealtimeManager::Disconnect()
{
    Connected = false;
    // Makes an opponent's profile that is still loading count as out of date. The counter is
    // static, so this works without an instance too.
    ++_matchesBegun;
    if (!Me)
        return;
    Me->socketIO.Close();
    // A request still held would otherwise go out after the next connection.
    Me->_request.reset();
}

void RealtimeManager::Bind(Binder& layout)
{
    url = layout.Required<std::string>("url");
}

void RealtimeManager::Awake()
{
    Me = this;
    RegisterEvents();
    Listen(Mission::ReadyToSend, &RealtimeManager::SendReady);
    Listen(Mission::SpawnToSend, &RealtimeManager::SendSpawn);
    Listen(Mission::VictoryToSend, &RealtimeManager::SendVictory);
    // The bot speaks for the opponent, so the opponent's id is passed; without a sender the line
    // would count as the player's.
    Listen(ChatBot::LineToSend, [](int templateId) { SendChat(kTemplateChat, templateId, Mission::OpponentId); });
}

void RealtimeManager::OnDestroy()
{
    // These values are static and outlive the component, so the next instance would otherwise
    // start with the old match.
    Connected = false;
    MatchInfo::MatchId.clear();
    MatchInfo::PlayersData.clear();
    MatchInfo::OperationUID = -1;
}

void RealtimeManager::FixedUpdate()
{
    if (!Connected)
        return;

    // A request made while the link is being mended waits for it.
    if (_request && socketIO.IsOpen()) {
        SendRequestMatch(*_request);
        _request.reset();
    }
    if (Mission::IsOnlineOperation())
        WatchBattle();
}

void RealtimeManager::RegisterEvents()
{
    const auto on = [this](const char* event, void (RealtimeManager::*handler)(const JsonRecord&)) {
        socketIO.On(event, std::bind_front(handler, this));
    };
    on("connected", &RealtimeManager::OnConnected);
    on("requestMatch", &RealtimeManager::OnPairing);
    on("startMatch", &RealtimeManager::OnStartMatch);
    on("isOnline", &RealtimeManager::OnOnlineUsers);
    on("join", &RealtimeManager::OnInvitation);
    on("ready", &RealtimeManager::OnReady);
    on("ping", &RealtimeManager::OnPing);
    on("spawn", &RealtimeManager::OnSpawn);
    on("chat", &RealtimeManager::OnChat);
    on("victory", &RealtimeManager::OnVictory);
}

void RealtimeManager::Emit(std::string_view event, const SocketFields& fields)
{
    // Without an instance the message is dropped, not kept for later.
    if (Me)
        Me->socketIO.Emit(event, fields);
}
