/*
 * Checks which curtain, if any, lets the canvas skip what lies behind it. The answer is an index
 * into the arrangement, and must follow changes made between frames.
 */
#include "engine/ui/Curtain.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace {

using CurtainTest = EngineTest;

TEST_F(CurtainTest, HidesWhatIsBehindOnlyWhileItFillsTheScreenUnfaded)
{
    struct Case {
        std::string curtain;
        // The first 9 x 9 sibling is entry 0, so a closed curtain is entry 1.
        std::optional<std::size_t> closedAt;
    };
    const Case cases[] = {
        {"{Widget: {stretch: 0}, Curtain: {}}", 1},
        {"{Widget: {stretch: 0}}", std::nullopt},
        {"{Widget: {stretch: [0, 0, 3, 0]}, Curtain: {}}", std::nullopt},
        {"{Widget: {stretch: 0, color: '#FFFFFFF0'}, Curtain: {}}", std::nullopt},
        {"{Widget: {stretch: 0, alpha: 0.9}, Curtain: {}}", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.curtain);
        SceneObject& root =
            Build("{Canvas: {}, children: [{Widget: {size: [9, 9]}}, " + test.curtain + ", {Widget: {size: [9, 9]}}]}");
        RunFrames(1);
        EXPECT_EQ(Curtain::FindClosed(Canvas::Arrange()), test.closedAt);
        EXPECT_EQ(Canvas::ClosedCurtain(), test.closedAt);
        // Keeps this canvas out of the next case's arrangement.
        root.SetActive(false);
    }
}

TEST_F(CurtainTest, HidesNothingWhileSwitchedOff)
{
    SceneObject& root =
        Build("{Canvas: {}, children: [{Widget: {size: [9, 9]}}, {Widget: {stretch: 0}, Curtain: {}}]}");
    RunFrames(1);
    EXPECT_EQ(Canvas::ClosedCurtain(), 1);
    // Also outside a frame.
    root.Children().back()->Get<Curtain>()->SetEnabled(false);
    // Asking for the arrangement again brings the closed curtain up to date without running a
    // frame.
    Canvas::Arrangement();
    EXPECT_EQ(Canvas::ClosedCurtain(), std::nullopt);
}

} // namespace
