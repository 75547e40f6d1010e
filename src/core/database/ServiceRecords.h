#pragma once

#include <string>

#include "core/database/Enumerations.h"
#include "core/database/Table.h"

/// A named switch with up to three values, which the server can change without a release.
struct ExperimentData {
    enum class VALUES { Enabled, Value1, Value2, Value3 };

    std::string Name, Enabled, Value1, Value2, Value3, Description;
};

/// A rule that sends one analytics record when a tag or a profile value meets its criterion.
struct DeepAnalytic {
    std::string Name; ///< also the preference that marks the rule as sent
    std::string Enabled;
    int Percent = 0;
    std::string EventName, EventCriteria, EventValue;
    Table<std::string> ClientProperties;
};

/// The ad networks and video prizes of one country tier. Times are seconds.
struct ADConfigData {
    Table<ADSystem> ADSystems;
    bool ExclusiveAd = false;
    float ADSystemDelay = 0;
    ADSystem IntADSystem = ADSystem::None;
    int IntADMissionCount = 0;
    int CountryTier = 0;
    int VidChestTime = 0;
    int VidMoneyTime = 0;
    int VidMoneyAmount = 0;
    int VidGoldTime = 0;
    int VidGoldAmount = 0;
    int IntMinLevel = 0;
    bool ShowIntOnVictory = false;
};

/// The application key and the placement ids of one ad network.
struct ADSystemData {
    ADSystem AdSystem = ADSystem::None;
    std::string Key, RewardVideo, Skippable, Banner, Interstitial;
};

/// Another game of ours, and the prize for installing it.
struct OurGameData {
    std::string Name, Bundle;
    std::string ImagePath; ///< unchecked: pass it through PictureCacheName before it names a file
    int Prize = 0;
};

/// One ready-made line of the battle chat.
struct ChatTemplate {
    std::string Text;
    int Width = 0;
};
