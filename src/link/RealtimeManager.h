#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Mission.h"
#include "core/database/Enumerations.h"
#include "engine/base/Signal.h"
#include "engine/net/SocketIoClient.h"
#include "engine/scene/Component.h"
#include "link/realtime/LinkWatchdog.h"
#include "link/realtime/SpawnMessage.h"

/// The link to the realtime server: it finds an opponent, carries a match's messages and keeps both devices in step.
class RealtimeManager final : public Component {
public:
    using OnlineUsersHandler = std::function<void(const std::vector<std::string>& ids)>;

    /// The current online match.
    struct MatchInfo {
        /// An id, "-" and the seed that both devices share.
        static inline std::string MatchId;
        static inline int OperationUID = -1;
        static inline bool& IamHost = Mission::IamHost;
        /// Both players' ids, joined by "#".
        static inline std::string PlayersData;
    };

    /// The chat kind of a ready-made line.
    static constexpr int kTemplateChat = 0;

    static void Connect();
    static void Disconnect();
    /// `opponentId` is read only for a friend battle.
    static void StartMatchMaking(OperationKind kind, std::string_view opponentId);

    static void SendReady();
    static void SendSpawn(int cardId, int startFrame, int lane, IntVec3 dropPoint);
    /// Without a sender the line is the player's.
    static void SendChat(int chatKind, int templateId, const std::optional<std::string>& senderId = std::nullopt);
    /// 1 when the player won, 0 when the opponent did.
    static void SendVictory(int victory);
    /// Each id in `userIds` is followed by "-".
    static void SendGetOnlineUsers(std::string_view userIds, OnlineUsersHandler callback);

    static inline Ref<RealtimeManager> Me;
    /// Stays set when the link is lost: only the watchdog notices that.
    static inline bool Connected = false;

    /// The opponent's profile is in: load this kind of battle in this scene, and show the description of the opponent.
    static inline Signal<OperationKind, int, const std::string&> MatchStarted;
    /// The opponent said the template line of this id.
    static inline Signal<int> ChatReceived;
    /// Only while debugging: by how many steps this device leads.
    static inline Signal<int> LeadMeasured;
    /// The player of this id asks for a friend battle.
    static inline Signal<const std::string&> InvitationReceived;

private:
    struct MatchRequest {
        OperationKind operation;
        std::string playerData, extraData;
    };

    void Bind(Binder& layout) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void RegisterEvents();
    static void Emit(std::string_view event, const SocketFields& fields);

    // realtime/MatchMaking.cpp
    void SendRequestMatch(const MatchRequest& request);
    void SendStartMatch(const std::vector<std::string>& playerIds);
    void OnConnected(const JsonRecord& message);
    void OnPairing(const JsonRecord& message);
    void OnStartMatch(const JsonRecord& message);
    void OnOnlineUsers(const JsonRecord& message);
    void OnInvitation(const JsonRecord& message);

    // realtime/MatchEvents.cpp
    void WatchBattle();
    void SendPing();
    void ApplySpawns();
    void OnReady(const JsonRecord& message);
    void OnPing(const JsonRecord& message);
    void OnSpawn(const JsonRecord& message);
    void OnChat(const JsonRecord& message);
    void OnVictory(const JsonRecord& message);

    std::string url;
    SocketIoClient socketIO;
    LinkWatchdog _watchdog;
    /// Leaves at the next fixed step.
    std::optional<MatchRequest> _request;
    /// Between the pairing and the match's start.
    bool _paired = false;
    /// Counts the searches and matches begun. The opponent's profile is wanted only by the last, and only while its
    /// search screen is up.
    static inline int _matchesBegun = 0;
    /// The opponent's drops that came during this device's countdown.
    std::vector<SpawnMessage> _waitingSpawns;
    OnlineUsersHandler _onlineUsersCallback;
};
