/*
 * Sends queued requests one at a time and in order. Update sends the head and sends it again each
 * time TimeOut passes without an answer; Answered removes it and hands the reply to its callback,
 * which lets the next one leave. The static methods reach the scene's notices through Me, which
 * Awake sets.
 */
#include "battle/Mission.h"
#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/indicators/GUINoConnection.h"
#include "link/PacketManager.h"
#include "link/battle/OpponentSetup.h"
#include "link/transport/Secrets.h"

REGISTER_COMPONENT(PacketManager);

void PacketManager::AddPacket(Packet packet)
{
    // The shared pointer is also the packet's identity, by which Answered tells whether a reply
    // belongs to the head.
    PacketQueue.push_back(std::make_shared<const Packet>(std::move(packet)));
}

void PacketManager::Ping(std::function<void(bool)> callback)
{
    AddPacket({.Url = "ping", .Callback = [callback, sent = Time::RealNow()](const Reply& reply) {
                   // The server's time is the text before the first '#', or the whole reply if
                   // there is none. The elapsed seconds are passed on as milliseconds.
                   if (reply)
                       ServerManager::SyncClock(reply->substr(0, reply->find('#')), (Time::RealNow() - sent) * 1000);
                   callback(reply.has_value());
               }});
}

void PacketManager::ShowNoConnection()
{
    if (Me && Me->NoConnection)
        Me->NoConnection->Show();
}

void PacketManager::ShowOpponentSlowConnection()
{
    if (Me && Me->OpponentSlowConnection)
        Me->OpponentSlowConnection->Show();
}

void PacketManager::Reset()
{
    // The callbacks of dropped packets are not called. An answer still on its way finds another
    // head or an empty queue, and is ignored.
    PacketQueue.clear();
    OpponentSetup::Reset();
    ForfeitCharge();
}

void PacketManager::Bind(Binder& layout)
{
    layout.Field("TimeOut", TimeOut);
    layout.LinkIfPresent("NoConnection", NoConnection);
    layout.LinkIfPresent("OpponentSlowConnection", OpponentSlowConnection);
}

void PacketManager::Awake()
{
    Me = this;
    Listen(Mission::BattleReset, &PacketManager::ForfeitCharge);
    Listen(Game::ClientChanged, [](const Keys& keys) { ClientUpdate(keys); });
    Listen(ZolmarAnalytics::RuleFired, &PacketManager::DeepAnalyticsSend);
}

void PacketManager::Update()
{
    if (PacketQueue.empty())
        return;

    if (Timer <= 0) {
        const std::shared_ptr<const Packet> head = PacketQueue.front();
        ZolmarDebug::Log(Format("ReqUrl: {0}\n", MaskSecrets(head->Url)), DebugMODE::ExtendedDebug);
        // The body is built anew for each sending, so a repeated request can carry newer data. The
        // handler keeps the head alive, so no later packet can take its address and be mistaken
        // for it.
        ServerManager::SendRequest(
            head->Kind, head->ResServer, head->Url, head->ExtraInfo, head->JsonDic ? head->JsonDic() : std::string(),
            Guard([this, head](int status, const std::string& body) { Answered(head, status, body); }));
        Timer = TimeOut;
        ++Retry;
    }
    Timer -= Time::Delta();
}

void PacketManager::Answered(const std::shared_ptr<const Packet>& packet, int status, const std::string& body)
{
    // A packet that was sent twice can be answered twice.
    if (PacketQueue.empty() || PacketQueue.front() != packet)
        return;

    const bool succeeded = status == ServerManager::kOk;
    if (succeeded) {
        ZolmarDebug::Log(MaskSecrets(Format("code[{0}] ReqUrl :{1}\n{2}\n", status, packet->Url, body)),
                         DebugMODE::ExtendedDebug);
    } else {
        ZolmarDebug::Log(MaskSecrets(Format("Is User Offline? {0}:{1} {2} {3}", packet->Kind, packet->Url,
                                            packet->ExtraInfo.value_or(""), EnumName(packet->PType))));
        ZolmarDebug::LogError(MaskSecrets(Format("code[{0}] ReqUrl: {1}\n{2}\n", status, packet->Url, body)));
        if (packet->PType == PacketType::Online)
            ShowNoConnection();
        // The packet stays at the head and its callback is not called yet. Timer is left running,
        // so the next attempt waits for the rest of TimeOut.
        if (packet->Retry)
            return;
    }

    // The packet leaves the queue before its callback runs, so a callback that adds packets or
    // resets the queue finds it in order. With Timer at 0 the next Update sends the next packet.
    PacketQueue.pop_front();
    Timer = 0;
    Retry = 0;
    if (packet->Callback)
        packet->Callback(succeeded ? Reply(body) : std::nullopt);
}
