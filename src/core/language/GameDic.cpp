/*
 * Settles the store and then the language of a run, applies both to the scene, and answers text
 * lookups from the chosen language. Init needs Stores, Langs and EnumStoreSet filled in
 * beforehand. From then on a handler on Scene::Built treats newly built objects the same way,
 * until Reset disconnects it and restores the defaults. Lookups share the pointer Lang, which is
 * null outside that span.
 */
#include "core/language/GameDic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"

std::vector<AppStore> GameDic::Stores;
std::vector<GameLang> GameDic::Langs;
AppStore GameDic::Store;

namespace {

sigc::connection onBuilt;

// An entry whose Value is empty counts as missing, even when the Written form is asked for, and
// the name itself comes back.
std::string Lookup(TextList GameLang::*list, std::string_view name, std::string LangText::*form)
{
    if (GameDic::Lang == nullptr)
        return "";
    const LangText* text = (GameDic::Lang->*list).Find(name);
    return text != nullptr && !text->Value.empty() ? text->*form : std::string(name);
}

std::string NameOf(Dic key)
{
    // Matches the "%{0}%" under which GameLang::LoadTexts files the dynamic texts, so sys_ok is
    // looked up as "%sys_ok%".
    return Format("%{0}%", EnumName(key));
}

AppStore ChooseStore()
{
    const auto& stores = GameDic::Stores;
    // Searches from the back, so the last of several entries for the same store wins.
    const auto last = std::ranges::find(stores.rbegin(), stores.rend(), GameDic::EnumStoreSet, &AppStore::EnumStore);
    if (last != stores.rend())
        return *last;
    throw std::runtime_error(Format("The settings have no store {0}", EnumName(GameDic::EnumStoreSet)));
}

EnumLangs ChooseLanguage()
{
    const std::string device = Preferences::GetString("system_lang");
    if (device.size() >= 2) {
        // Only the first two letters count: "en-US" becomes "En". A code that names no language
        // leaves systemLang as it was.
        const std::string name = ToUpper(device.substr(0, 1)) + ToLower(device.substr(1, 1));
        GameDic::systemLang = ParseEnum<EnumLangs>(name).value_or(GameDic::systemLang);
    }
    GameDic::overrideLang =
        ParseEnum<EnumLangs>(Preferences::GetString("override_lang")).value_or(GameDic::overrideLang);
    if (GameDic::overrideLang != EnumLangs::sys)
        GameDic::systemLang = GameDic::overrideLang;

    // A store outside the World region gets its default language, whatever the device or the
    // override says.
    const bool playerChooses =
        GameDic::Store.Region == MarketRegion::World && GameDic::DicAvailable(GameDic::systemLang);
    return playerChooses ? GameDic::systemLang : GameDic::Store.DefaultEnumLang;
}

void ShowOwnStoreObjects(SceneObject& object)
{
    const auto listsIt = [&](const AppStore& store) {
        return std::ranges::count(store.ShowOnlyObjects, object.Name()) > 0;
    };
    // An object that no store lists keeps its state. A listed one is switched on or off by whether
    // this run's store lists it.
    if (std::ranges::any_of(GameDic::Stores, listsIt))
        object.SetActive(listsIt(GameDic::Store));
    // By index: switching an object on may add to its parent's children.
    for (std::size_t child = 0; child < object.Children().size(); ++child)
        ShowOwnStoreObjects(*object.Children()[child]);
}

} // namespace

void GameDic::Init()
{
    // Comes first, because both the object walk and ChooseLanguage read Store.
    Store = ChooseStore();
    for (std::size_t root = 0; root < Scene::Roots().size(); ++root)
        ShowOwnStoreObjects(*Scene::Roots()[root]);

    const EnumLangs chosen = ChooseLanguage();
    const auto language = std::ranges::find(Langs, chosen, &GameLang::EnumLang);
    if (language == Langs.end())
        throw std::runtime_error(Format("The settings have no language {0}", EnumName(chosen)));
    language->LoadTexts();
    // Points into Langs, so that vector must not grow or be reassigned while Lang is in use.
    Lang = &*language;
    Canvas::SetRightToLeft(Lang->IsRightToLeft());
    Lang->Init();

    // Without this a second Init would leave two handlers, each walking every new object.
    onBuilt.disconnect();
    onBuilt = Scene::Built.connect([](SceneObject& object) {
        // Effects are built all through a battle; when no store keeps objects to itself there is nothing to look for.
        if (std::ranges::any_of(Stores, [](const AppStore& store) { return !store.ShowOnlyObjects.empty(); }))
            ShowOwnStoreObjects(object);
        Lang->Apply(object);
    });
}

void GameDic::Reset()
{
    // Goes before Lang is cleared, since the handler dereferences Lang unchecked.
    onBuilt.disconnect();
    Canvas::SetRightToLeft(false);
    Lang = nullptr;
    Store = {};
    Stores.clear();
    Langs.clear();
    EnumStoreSet = EnumStores::GooglePlay;
    systemLang = EnumLangs::En;
    overrideLang = EnumLangs::sys;
}

std::string GameDic::tr(Dic key)
{
    return Lookup(&GameLang::DyTexts, NameOf(key), &LangText::Value);
}

std::string GameDic::db(std::string_view text)
{
    return Lookup(&GameLang::DBTexts, text, &LangText::Value);
}

std::string GameDic::missionScript(std::string_view text)
{
    // Mission texts are filed as "%key%", and here the caller has to supply the percent signs.
    return Lookup(&GameLang::MissionScripts, text, &LangText::Value);
}

std::string GameDic::Written(Dic key)
{
    return Lookup(&GameLang::DyTexts, NameOf(key), &LangText::Written);
}

std::string GameDic::WrittenDb(std::string_view text)
{
    return Lookup(&GameLang::DBTexts, text, &LangText::Written);
}

bool GameDic::DicAvailable(EnumLangs language)
{
    return std::ranges::count(Langs, language, &GameLang::EnumLang) > 0;
}
