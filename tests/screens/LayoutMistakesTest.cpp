#include <gmock/gmock.h>

#include "engine/base/DataNode.h"
#include "support/CoreFixture.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LayoutMistakes = CoreFixture;

struct Mistake {
    const char* layout;
    /// Where the load must point, and what it must say.
    const char* where;
    const char* problem;
};

// Each of these loaded once, and threw or crashed only when the player later touched what it had built.
TEST_F(LayoutMistakes, AreRefusedAsTheLayoutLoads)
{
    const Mistake mistakes[] = {
        // Its default is the third state of a switch that has two.
        {R"(
name: Settings
active: false
GameSettings: {AllSettings: [{Name: quality, Kind: State, Control: Quality, Default: Three}]}
children:
  - {name: Quality, GUISettingState: {}, children: [{name: Indicator}, {name: States, children: [{name: Low}, {name: High}]}]}
)",
         "test:4: Settings: ", "'Quality' has 2 states, too few for its default"},
        // The spotlight's button can be tapped while no step is shown.
        {R"(
name: Tutorial
TutorialManager: {}
children:
  - name: panelMain
    Widget: {}
    children:
      - {name: texMain, Sprite: {}}
      - {name: assistant, Widget: {}}
      - {name: handHolder, children: [{name: iconHand, Sprite: {}, GUIPosRotScale: {}}]}
      - {name: lblMessage, Label: {}, GUITypeWrite: {}}
  - {name: btnMain, Widget: {size: 190}, Button: {}}
)",
         "test:3: Tutorial: ", "'btnMain' lies outside 'panelMain'"},
        // A strip with no cards to show the opponent's drops on.
        {R"(
name: OppCards
OppCardStrip: {lastCardItemDist: 74}
children: [{name: Cards}]
)",
         "test:3: OppCards: ", "no card of the strip lies under 'Cards'"},
        // An install button that stays on the home screen, where nothing hides it when no game is listed.
        {R"(
name: Home
children:
  - {include: screens/system/our-games, WidgetOurGames: {btnInstall: Shortcut}}
  - {name: Shortcut, style: button, with: {text: "%OurGamesInstall%"}}
)",
         "test:4: Home/OurGames: ", "the install button 'Shortcut' lies outside the pop-up"},
        // A soldier with nothing to shoot from.
        {R"(
name: Soldier
Model: {model: test-unarmed, moving: [spine]}
AnimationPlayer: {}
StateMachine: {graph: units/parts/soldier-graph}
SingleSoldier: {}
)",
         "test:6: Soldier: ", "its model has no muzzle to shoot from"},
    };
    for (const auto& [layout, where, problem] : mistakes) {
        const auto load = [this, layout = layout] { Build(layout); };
        EXPECT_THAT(load, ThrowsMessage<DataError>(AllOf(HasSubstr(where), HasSubstr(problem)))) << layout;
    }
}

} // namespace
