#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Enumerations.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/net/JsonRecord.h"
#include "engine/scene/Component.h"
#include "link/battle/MissionResult.h"
#include "link/economy/ADReason.h"
#include "link/economy/ChestContents.h"
#include "link/queue/Packet.h"

class Document;
class GameClient;
class GUINoConnection;
struct DeepAnalytic;
enum class Mission_ENDREASON;

/// Every server operation, and the queue that sends their requests one at a time. Each operation returns at once and
/// calls back on a later frame, with nothing when it failed. Their code lies in one folder for each family.
class PacketManager final : public Component {
public:
    using Packet = ::Packet;
    using PacketType = ::PacketType;
    using Keys = std::vector<std::string>;
    using RecordHandler = std::function<void(const std::optional<JsonRecord>&)>;
    using ListHandler = std::function<void(const std::optional<std::vector<JsonRecord>>&)>;
    using TextHandler = std::function<void(const std::string&)>;
    using Condition = std::function<bool()>;
    using TournamentHandler = std::function<void(int tourNo, int tourId, int nextTourId, int finishTime)>;

    // queue/
    static void AddPacket(Packet packet);
    static bool IsIdle() { return PacketQueue.empty(); }
    static void Ping(std::function<void(bool answered)> callback);
    static void ShowNoConnection();
    static void ShowOpponentSlowConnection();
    /// Forgets the queue, the recent opponents and a battle's charge.
    static void Reset();

    // account/
    static void ClientNew(ReplyHandler callback);
    /// Saves the player on the device and pushes these keys; with none, every key.
    static void ClientUpdate(const Keys& keys = {}, ReplyHandler callback = nullptr,
                             std::optional<std::string> extraInfo = std::nullopt);
    /// The target must outlive the request. It changes wholly or not at all.
    static void ClientLoad(std::string_view clientId, GameClient& target, ReplyHandler callback);
    static void ClientMultiLoad(const std::vector<std::string>& ids, std::string_view detail, std::string_view sortBy,
                                int ascending, ListHandler callback);
    static void ClientLaterUpdate();
    static void ClientRestore(std::string_view restoreCode);
    static void ClientRestore_Old(int clientNo, int password);
    static void ClientChangeName(std::string_view name);
    static void ClientChangeAvatar(int avatarNo);
    static void SupportSendFeedBack(int rating, std::string_view text);
    static void LaterSupport(std::string_view answer);
    /// -1 for a text that is no invitation id.
    static int InvID2ClientNo(std::string_view invitationId);
    static std::string ClientNoToInvID(int clientNo);

    // economy/: the caller has checked that the player can pay.
    static void UnitUnlock(int unitId, int price);
    static void UnitUpgrade(int unitId, int partsNeeded, int xp, int price);
    static void UnitUpgradeSooner(int unitId, int xp, int price);
    /// Puts these cards into the first deck slots, then stores the deck.
    static void UpdateDeck(const std::vector<int>& cardIds = {});
    /// `slot` is -1 for a chest that lay in no slot.
    static ChestContents ChestOpen(int chestId, bool buyChest, int slot);
    static void ShopExGold(int itemNo);
    static void ShopBuySaleCard(int saleSlot, int price, bool payWithGold);
    static void ShopRefreshSale();
    static void ShopGiftRedeem(std::string_view giftCode);
    static void ShopInvRedeem(int /*invitationNo*/) {}
    static void ShopAdReward(ADReason reason, int prizeNo = 0, Vec3 position = {});

    // battle/
    /// Charges what a lost battle would cost, so that walking away from one gains nothing.
    static void MissionStart();
    static Settlement MissionFinished(Mission_ENDREASON reason);
    /// Fills Game::Opponent, and calls back with a description for the debug label. When a person's profile does not
    /// load, the match is called off instead. Once `wanted` fails, the replies change nothing and nobody is called.
    static void FillOpponentData(const std::string& opponentId, OperationKind kind, TextHandler callback,
                                 Condition wanted = nullptr);
    static void FindOpp(OperationKind kind, ReplyHandler callback);

    // social/
    static void GuildChange(const std::string& guildId, bool join, ReplyHandler callback);
    /// Calls back only when the guild was made, with its id.
    static void GuildCreate(std::string_view name, std::string_view description, int flag, TextHandler callback);
    static void GuildLoad(std::string_view guildId, RecordHandler callback);
    static void GuildRandLoad(std::string_view search, int limit, ListHandler callback);
    static void GuildUpdate(std::string_view guildId, const Document& values, ReplyHandler callback = nullptr);
    /// The reply is a JSON list, for JsonRecord::ParseList.
    static void LeaderBoard(int boardNo, int rowCount, ReplyHandler callback);
    /// Calls back only with a well-formed answer.
    static void TournamentUpdate(TournamentHandler callback);
    static void DeepAnalyticsSend(const DeepAnalytic& rule);

    static inline Ref<PacketManager> Me;
    /// What the last battle's start took from the trophies.
    static inline int TrophyDecreasedAtStart = 0;

    /// Another account has taken the player's place.
    static inline Signal<> AccountRestored;
    /// The daily sale offers new cards.
    static inline Signal<> SaleRefreshed;
    /// A video or the wheel has won the chest of this id, which is yet to be opened.
    static inline Signal<int> ChestAwarded;

private:
    /// A new battle is being set up: the charge of one that was abandoned stays paid.
    static void ForfeitCharge();

    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;
    void Answered(const std::shared_ptr<const Packet>& packet, int status, const std::string& body);

    static inline std::deque<std::shared_ptr<const Packet>> PacketQueue;
    /// Whether the battle under way has been charged.
    static inline bool _charged = false;

    float TimeOut = 10; ///< game seconds
    float Timer = 0;    ///< until the head may be sent, or sent again
    int Retry = 0;      ///< how often the head has been sent
    Ref<GUINoConnection> NoConnection, OpponentSlowConnection;
};
