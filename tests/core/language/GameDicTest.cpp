/*
 * Checks how a language is chosen, how texts are looked up, and how a language or store changes
 * the objects of a scene. Tests alter the static language and store tables first and then call
 * Init, which reads the preferences and applies the choice. Objects built afterwards are adapted
 * as they are built, and existing ones are reached by Init itself.
 */
#include "core/language/GameDic.h"

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/RightToLeft.h"
#include "support/CoreFixture.h"

namespace {

class GameDicTest : public CoreFixture {
protected:
    // Returns the entry in the shared list, not a copy, so changes made through it are seen by the
    // dictionary. The list must contain Persian, since the result of the search is dereferenced
    // unchecked.
    static GameLang& Persian() { return *std::ranges::find(GameDic::Langs, EnumLangs::Fa, &GameLang::EnumLang); }

    static void SpeakPersian()
    {
        // The preference has to be stored before Init, which reads it.
        Preferences::SetString("override_lang", "Fa");
        GameDic::Init();
    }
};

TEST_F(GameDicTest, TheRegionThePlayerAndTheDeviceChooseTheLanguageInThatOrder)
{
    using enum EnumLangs;
    using enum EnumStores;
    // Each case gives the store, the device language, the player's choice and the result. The
    // device language matches in any case and with a region, as "FA" and "ar-EG" show, but the
    // choice needs its exact spelling: "fa" is ignored and English remains. CafeBazaar gives
    // Persian whatever the other two say.
    const std::tuple<EnumStores, const char*, const char*, EnumLangs> cases[] = {
        {GooglePlay, "FA", "", Fa},   {GooglePlay, "ar-EG", "sys", Ar}, {GooglePlay, "fa", "En", En},
        {GooglePlay, "f", "Ar", Ar},  {GooglePlay, "fr", "", En},       {GooglePlay, "", "fa", En},
        {CafeBazaar, "en", "Ar", Fa},
    };
    for (const auto& [store, device, choice, expected] : cases) {
        Game::LoadSettings();
        GameDic::EnumStoreSet = store;
        Preferences::SetString("system_lang", device);
        Preferences::SetString("override_lang", choice);
        GameDic::Init();
        EXPECT_EQ(GameDic::Lang->EnumLang, expected) << device << "/" << choice;
    }

    GameDic::EnumStoreSet = AppleStore;
    EXPECT_ANY_THROW(GameDic::Init());
}

TEST_F(GameDicTest, LookupsGiveShapedTextOrTheKey)
{
    // An empty text counts as missing, so the lookup below gives the key.
    Persian().DyTexts.Add({"%price%", "", ""});
    SpeakPersian();
    EXPECT_EQ(GameDic::tr(Dic::price), "%price%");
    EXPECT_EQ(GameDic::db("unheard"), "unheard");
    EXPECT_EQ(GameDic::Written(Dic::gold), "طلا");
    EXPECT_EQ(GameDic::tr(Dic::gold), ShapeRightToLeft("طلا"));
    // Shaping must leave the placeholder intact, or Format could not fill in the number.
    EXPECT_EQ(Format(GameDic::tr(Dic::commander_av), 3), "avatar (3)");

    GameDic::Reset();
    // After Reset an unknown key gives an empty text instead of itself.
    EXPECT_EQ(GameDic::db("unheard"), "");
}

TEST_F(GameDicTest, ALanguageReachesOldAndNewObjectsAndMirrorsThemOnce)
{
    GameDic::Reset();
    Game::LoadSettings();
    Persian().StTexts.Add({"%Greeting%", "salaam", "salaam"});
    Persian().MirrorObjects = {"Arrow"};
    // The object is inactive and built before a language is chosen, so it must be found and
    // changed afterwards. The ending "$Right" sets the alignment and is not part of the key.
    SceneObject& before = Build(R"({name: Arrow, active: false, scale: 2, Label: {text: "%Greeting%$Right"}})");

    SpeakPersian();
    // A second pass over the same objects must not flip the arrow again: its x scale goes from 2
    // to -2 and stays there. The clone, made from an arrow already mirrored, must keep -2 as well.
    GameDic::Lang->Init();

    for (const SceneObject* object : {&before, &before.Clone(nullptr)}) {
        EXPECT_EQ(object->Get<Label>()->Text(), "salaam");
        EXPECT_EQ(object->Get<Label>()->Alignment(), TextAlign::Right);
        EXPECT_EQ(object->LocalScale(), Vec3(-2, 2, 2));
    }
}

TEST_F(GameDicTest, AButtonsLooksAreSwappedInOrderUntilItsDisabledOne)
{
    // Swaps run down the list, each working on the result of the one before, so green becomes blue
    // and then teal in the second case. A swap that hits the disabled look ends the run: in the
    // third case grey comes first, and the pressed look keeps its green.
    const struct {
        std::vector<std::pair<std::string, std::string>> swaps;
        std::string normal, pressed, disabled;
    } cases[] = {
        {{{"button-green", "button-blue"},
          {"button-green-pressed", "button-red-pressed"},
          {"button-grey", "button-navy"}},
         "button-blue",
         "button-red-pressed",
         "button-navy"},
        {{{"button-green", "button-blue"}, {"button-blue", "button-teal"}},
         "button-teal",
         "button-green-pressed",
         "button-grey"},
        {{{"button-grey", "button-navy"}, {"button-green-pressed", "button-red-pressed"}},
         "button-green",
         "button-green-pressed",
         "button-navy"},
    };
    SpeakPersian();
    for (const auto& [swaps, normal, pressed, disabled] : cases) {
        Persian().SpNames = {};
        for (const auto& [from, to] : swaps)
            Persian().SpNames.Add({from, to, to});
        // The language reaches the button as it is built.
        Button& button = *Build("{Sprite: {sprite: button-green}, Button: {disabled: button-grey}}").Get<Button>();
        EXPECT_EQ(button.NormalSprite(), normal) << normal;
        EXPECT_EQ(button.PressedSprite(), pressed) << normal;
        EXPECT_EQ(button.DisabledSprite(), disabled) << normal;
        // Each case builds its own button, because the swaps are applied while it is being built.
        button.Object().Destroy();
    }
}

TEST_F(GameDicTest, OnlyTheChosenStoresObjectsAreShown)
{
    GameDic::Stores[0].ShowOnlyObjects = {"Own", "Shared"};
    GameDic::Stores[1].ShowOnlyObjects = {"Other", "Shared"};
    GameDic::Init();
    // Own starts inactive and must be switched on, since the first store lists it. Shared is
    // listed by both stores and stays visible; Other belongs to the second alone and is hidden.
    const SceneObject& page =
        Build("{name: Page, children: [{name: Own, active: false}, {name: Shared}, {name: Other}]}");

    EXPECT_TRUE(page.Find("Own")->ActiveSelf());
    EXPECT_TRUE(page.Find("Shared")->ActiveSelf());
    EXPECT_FALSE(page.Find("Other")->ActiveSelf());
}

TEST_F(GameDicTest, TheDictionaryFileHoldsFourLists)
{
    GameDic::Lang->SerialieDicFile(platform.DataFolder());
    const auto lines = Split(Trim(ReadFile(platform.DataFolder() / "Assets/Resources/DicEn.txt").value()), '\n');
    ASSERT_EQ(lines.size(), 4u);
    // Each line is a JSON list of its own, and the second holds the dynamic texts.
    EXPECT_EQ(nlohmann::json::parse(lines[1])[0], (nlohmann::json{{"Name", "%price%"}, {"Value", "Price"}}));
}

} // namespace
