/*
 * Launches the whole application offline on a headless platform and steps its engine until a
 * screen or a game state is reached. The tests of the id read a label on the boot screen, and the
 * last one checks that the loading screen stands at 100 percent both after start-up and after
 * entering a battle.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/GameManager.h"
#include "core/profile/GameClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "gui/GUIManager.h"
#include "link/ServerManager.h"
#include "screens/battle/loading/WidgetLoadMission.h"
#include "support/EngineTest.h"

namespace {

/// One launch of the whole game, with no connection.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() { Network::GoOffline(); }
    // The signal belongs to a class, not to this object, so a slot left connected would still run
    // in later tests.
    ~LaunchTest() override { veteran.disconnect(); }

    bool RunUntil(const std::function<bool()>& done)
    {
        while (!done() && platform.Now() < 60)
            game.Engine().Step();
        return done();
    }

    std::string ShownId()
    {
        EXPECT_TRUE(RunUntil([] { return ServerManager::Me && ServerManager::Me->Object().ActiveInHierarchy(); }));
        // A label that is absent or hidden gives a text of its own, so that it cannot pass for the
        // empty id expected of a new player.
        const SceneObject* label = ServerManager::Me->Object().Find("lblUserId");
        if (!label || !label->ActiveInHierarchy())
            return "no label";
        return label->Get<Label>()->Text();
    }

    HeadlessPlatform platform{{320, 180}};
    Application game{platform, {}};
    sigc::connection veteran;
};

TEST_F(LaunchTest, TheBootScreenShowsTheIdThatSupportAsksFor)
{
    GameClient::SetMainId("5f0c3a9e1b2d4c6f8a0b1c2d");
    EXPECT_EQ(ShownId(), "5f0c3a9e1b2d4c6f8a0b1c2d");
}

TEST_F(LaunchTest, ANewPlayerHasNoIdToShow)
{
    EXPECT_EQ(ShownId(), "");
}

TEST_F(LaunchTest, TheLoadingScreenIsFullOnceTheBaseOrABattleIsIn)
{
    // Connected before the first step, so that the slot is in place when the client loads.
    veteran = GameManager::ClientLoaded.connect([] { Game::Client.xp = 1000; });
    ASSERT_TRUE(RunUntil([] { return GUIManager::SectionNow() == SECTION::Home; }));
    const WidgetLoadMission* loading = GUIManager::Section<WidgetLoadMission>();
    EXPECT_EQ(loading->Percent(), 100) << "straight from the splash screen";

    WidgetLoadMission::ShowLoadScene(WidgetLoadMission::SceneType::OneVSOne, OperationKind::MainCampaign, 0);
    ASSERT_TRUE(RunUntil([] { return Game::GameState == GameSTATE::MissionStarting; }));
    EXPECT_EQ(loading->Percent(), 100);
}

} // namespace
