/*
 * Builds the scenes, models and pictures that the data files describe and fails when a name in
 * them leads nowhere. The scene test runs the whole game once per language and then searches the
 * log, while the model test compares the pixels of the rendered pictures. The component test works
 * on names alone: it sets the keys of the YAML files against the engine's list of components and a
 * table of excused ones.
 */
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "core/Game.h"
#include "engine/base/Paths.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/scene/Blueprint.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

// Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole name comes back.
std::string BaseName(const std::string& file)
{
    return file.substr(file.rfind('/') + 1);
}

/// Builds all that data/ describes, which throws or logs for any name that leads nowhere.
class GameDataTest : public testing::TestWithParam<const char*> {
protected:
    // The body runs after the members are built, so the application already exists when the
    // network goes offline.
    GameDataTest() { Network::GoOffline(); }

    // Declared first so that it stands before the application is built and outlasts it.
    CapturedLog log;
    HeadlessPlatform platform{{320, 180}};
    Application game{platform, {.language = GetParam()}};
};

TEST_P(GameDataTest, EveryScreenAndSceneIsBuilt)
{
    // The limit on the platform's clock ends the wait if the splash screen never closes, and the
    // assertion then stops the test.
    while (Game::IsOnSplashScreen && platform.Now() < 60)
        game.Engine().Step();
    ASSERT_FALSE(Game::IsOnSplashScreen);

    for (const std::string& file : DataFiles::List("scenes")) {
        if (file.starts_with("scenes/level-") || file == "scenes/mainbase")
            Scene::Load(BaseName(file));
    }
    // The capture began before the application was built, so this covers the start-up as well as
    // the scenes loaded above.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("there is no"))));
}

INSTANTIATE_TEST_SUITE_P(Languages, GameDataTest, testing::Values("en", "fa", "ar"));

using ModelDataTest = EngineTest;

TEST_F(ModelDataTest, EveryModelIsBuiltAndNoTwoPicturesAreAlike)
{
    for (const std::string& file : DataFiles::List("models")) {
        if (file != "models/palette")
            ModelLibrary::Get({.name = DataNode(BaseName(file), {"test", 1})});
    }

    platform.BeginDrawing();
    std::map<std::vector<std::uint8_t>, std::string> pictures;
    std::vector<std::string> names = ModelPictures::Names();
    // Must not also be among Names(), or its second rendering would be reported as a twin of its
    // first.
    names.emplace_back("card-10-in-red");
    for (const std::string& name : names) {
        const Image image = ModelPictures::Render(name);
        // The pixels are the key, so a picture seen before is not inserted and twin points at the
        // name that first had it.
        const auto [twin, isNew] = pictures.try_emplace({image.Pixels().begin(), image.Pixels().end()}, name);
        EXPECT_TRUE(isNew) << name << " looks like " << twin->second;
        // Two blank pictures would already clash above, but a single one is caught only here.
        EXPECT_TRUE(std::ranges::any_of(image.Pixels(), [](std::uint8_t byte) { return byte != 0; })) << name;
    }
}

/// The keys of every map in a file, at any depth.
void CollectKeys(const DataNode& node, std::set<std::string>& keys)
{
    if (node.IsMap()) {
        for (const DataNode::Entry& entry : node.Entries()) {
            // Keeps the part before the first space, so a key "Label title" would count as
            // "Label"; a key without a space is kept whole.
            keys.insert(entry.key.substr(0, entry.key.find(' ')));
            CollectKeys(entry.value, keys);
        }
    } else if (node.IsList()) {
        for (const DataNode& item : node.Items())
            CollectKeys(item, keys);
    }
}

/// The components that the game's data has no place for, each with its reason. Any other that no file under data/
/// names is a piece of the game that no player meets.
const std::map<std::string, std::string> kPlacedNowhere{
    {"CenteredPopup", "the base of every pop-up, placed as the pop-up's own class"},
    {"SlidingScreen", "the base of every full screen, placed as the screen's own class"},
    {"SubSectionStruct", "made by the navigator for each sub-section it is given"},
    {"TumblingBody", "added by a wreck's viewer as it falls apart"},
    {"DontDestroyOnLoadObject", "the game's roots are kept across scene loads by their own kind"},
    {"GUILookTouchPad", "the battle camera pans by dragging the ground, not by pads"},
    {"GUIMoveTouchPadDy", "the battle camera pans by dragging the ground, not by pads"},
    {"GUIMissionIcon", "opens a mission's details, which no screen of the maps shows"},
    {"GUIStars", "nothing counts stars per mission, and the results screen draws its own"},
    {"GUIDiscreetPrg", "the segmented bars are progress bars that their screens fill"},
    {"GUILoadingBar", "scenes load too quickly for a bar to be worth showing"},
    {"GUISettingOnOff", "the settings' switches are two-state selectors, which keep their value"},
    {"GUIShowcase", "the top bar stands over every menu, so a second set of counters would repeat it"},
    {"ShowUnicode", "a check of a keyboard's character codes, for developers"},
    {"JustInEditor", "there is no scene editor, so no object is only for editing"},
};

TEST(ComponentDataTest, EveryComponentStandsSomewhereInDataOrSaysWhyNot)
{
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Data())) {
        // An unreadable file makes value() throw, so it cannot pass for one that names no
        // components.
        if (file.path().extension() == ".yaml")
            CollectKeys(DataFiles::Parse(ReadFile(file.path()).value(), file.path().filename().string()), keys);
    }
    for (const std::string& name : Blueprint::ComponentNames()) {
        const bool placed = keys.contains(name);
        // Exactly one of the two must hold. A component that is neither placed nor excused fails,
        // and so does one that is both, which makes an outdated entry in the table show up.
        EXPECT_NE(placed, kPlacedNowhere.contains(name))
            << name << (placed ? " is placed after all" : " is placed nowhere in data/");
    }
}

} // namespace
