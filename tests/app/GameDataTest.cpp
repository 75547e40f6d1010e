#include <gmock/gmock.h>

#include "app/Application.h"
#include "core/Game.h"
#include "engine/render/ModelPictures.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/storage/DataFiles.h"
#include "support/EngineTest.h"

namespace {

std::string BaseName(const std::string& file)
{
    return file.substr(file.rfind('/') + 1);
}

/// Builds all that data/ describes, which throws or logs for any name that leads nowhere.
class GameDataTest : public testing::TestWithParam<const char*> {
protected:
    GameDataTest() { Network::GoOffline(); }

    CapturedLog log;
    HeadlessPlatform platform{{320, 180}};
    Application game{platform, {.language = GetParam()}};
};

TEST_P(GameDataTest, EveryScreenAndSceneIsBuilt)
{
    while (Game::IsOnSplashScreen && platform.Now() < 60)
        game.Engine().Step();
    ASSERT_FALSE(Game::IsOnSplashScreen);

    for (const std::string& file : DataFiles::List("scenes")) {
        if (file.starts_with("scenes/level-") || file == "scenes/mainbase")
            Scene::Load(BaseName(file));
    }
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
    names.emplace_back("card-10-in-red");
    for (const std::string& name : names) {
        const Image image = ModelPictures::Render(name);
        const auto [twin, isNew] = pictures.try_emplace({image.Pixels().begin(), image.Pixels().end()}, name);
        EXPECT_TRUE(isNew) << name << " looks like " << twin->second;
        EXPECT_TRUE(std::ranges::any_of(image.Pixels(), [](std::uint8_t byte) { return byte != 0; })) << name;
    }
}

} // namespace
