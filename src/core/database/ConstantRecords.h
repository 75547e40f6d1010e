#pragma once

#include <string>

/// "Game Consts": the constants of the economy and the game's social addresses.
struct Consts {
    static inline std::string TelegramChannelID, InstagramID, TelegramSupportID;
    static inline std::string GiftCode; ///< "none" while no gift campaign runs
    static inline std::string SpecialEvent;
    static inline int GiftGold = 0;
    static inline std::string GiftChannel;
    static inline int MaxInviteCount = 0;
    static inline int InviteRedeemGold = 0;
    static inline int MoneyPerGold = 0;
    static inline float MoneyToXPMul = 0;
    static inline int DailyChestTime = 0; ///< seconds
    static inline int ChangeEveryLvl = 0;
    static inline int MaxADLevel = 0;
    static inline int MaxCardLevel = 0;
    static inline int DailyChallengeTime = 0; ///< seconds
};

/// "Battle Params": the rules of a battle and the patience of its link. Times are seconds unless marked.
struct BattleParams {
    static constexpr int OppKillScore = 100;

    static inline float MMScoreRange = 0;
    static inline float OnlineSearchMinTimeOut = 0;
    static inline float OnlineSearchMaxTimeOut = 0;
    static inline int StartUnitDelay = 0; ///< steps
    static inline int MultiplayerTime = 0;
    static inline int BonusScore = 0;
    static inline int MaxScore = 0;
    static inline int InitScore = 0;
    static inline int MultiKillMoney = 0;
    static inline float ReadyTimeout = 0;
    static inline float PingTime = 0;
    static inline float SlowConnectionTimeout = 0;
    static inline float NoConnectionTimeout = 0;
    static inline int BonusFrames = 0; ///< steps
    static inline int AddScore = 0;    ///< per step
};

/// "Battle Diff": the bounds and steps of the AI opponent's difficulty.
struct BattleDiffData {
    static inline float MinDiff = 0, MaxDiff = 0, AddStep = 0;
    static inline float StarterMinDiff = 0, StarterAddStep = 0;
};

/// "Sale": for each rarity, the unit in which the daily sale counts parts and the price of one part.
struct SaleData {
    static inline int CommonMinCard = 0, CommonMoney = 0;
    static inline int RareMinCard = 0, RareMoney = 0;
    static inline int EpicMinCard = 0, EpicGold = 0;
};

/// "UI Blocking": the player level from which each feature opens.
struct UIblock {
    static inline int SinglePlayerMinLevel = 0;
    static inline int MultiPlayerMinLevel = 0;
    static inline int LeaderboardMinLevel = 0;
    static inline int AllianceMinLevel = 0;
    static inline int ShopMinLevel = 0;
    static inline int SpecialPrizeMinLevel = 0;
    static inline int MultiDeckMinLevel = 0;
};
