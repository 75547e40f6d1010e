#pragma once

#include <string>
#include <vector>

enum class EnumStores { CafeBazaar, GooglePlay, AppleStore, OtherAndroidStore };

enum class MarketRegion { World, Iran };

/// `sys` follows the device.
enum class EnumLangs { sys = -1, Fa, En, Fr, It, Es, Gr, Ja, Zh, Ru, Ar, In, Hi, Pt };

/// How the game is set up for one distribution store.
struct AppStore {
    std::string StoreName;
    EnumStores EnumStore = EnumStores::GooglePlay;
    EnumLangs DefaultEnumLang = EnumLangs::En;
    MarketRegion Region = MarketRegion::World;
    bool UseHttps = true;
    std::string ProjectName;
    std::string PortNo; ///< the service number sent as the query value "p", not a TCP port
    std::string IpAddress;
    std::string Website;
    std::string ProductName, CompanyName, PackageName, MarketAppLink;
    std::string PrivacyPolicyURL;
    std::vector<std::string> ShowOnlyObjects; ///< names of the objects that only this store's build shows
};
