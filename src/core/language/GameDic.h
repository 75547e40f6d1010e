#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language/AppStore.h"
#include "core/language/Dic.h"
#include "core/language/GameLang.h"

/// Chooses the store and the language of this run, and looks texts up in that language.
class GameDic {
public:
    /// Chooses from the lists that Game::LoadSettings read. Throws when the store or its language is missing.
    static void Init();
    static void Reset();

    // Each gives a text ready for a label, its key when the language lacks it, and "" before Init.
    static std::string tr(Dic key);
    static std::string db(std::string_view text);
    static std::string missionScript(std::string_view text);

    // The same in reading order: for the operating system, the clipboard, and names that are stored or sent.
    static std::string Written(Dic key);
    static std::string WrittenDb(std::string_view text);

    static bool DicAvailable(EnumLangs language);
    static bool IsRightToLeft() { return Lang != nullptr && Lang->IsRightToLeft(); }

    static inline EnumStores EnumStoreSet = EnumStores::GooglePlay;
    static inline EnumLangs systemLang = EnumLangs::En;
    static inline EnumLangs overrideLang = EnumLangs::sys;
    static std::vector<AppStore> Stores;
    static std::vector<GameLang> Langs;

    static inline const GameLang* Lang = nullptr;
    static AppStore Store;
};
