/*
 * Drives three kinds of touch pad with simulated fingers and checks the axes, events and knob
 * positions that come out. BuildPad puts a pad beneath a canvas, then each test presses, moves and
 * lifts a finger and reads the pad's public fields. Expected axes go through AxisOf, so they
 * follow the canvas scale rather than a fixed screen size. The joystick and look tests also set
 * Game::GameState, because those axes read 0 before and after the battle.
 */
#include "core/Game.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "screens/battle/touch/Fingers.h"
#include "screens/battle/touch/GUIFreeTouch.h"
#include "screens/battle/touch/GUILookTouchPad.h"
#include "screens/battle/touch/GUIMoveTouchPadDy.h"
#include "support/CoreFixture.h"
#include "support/TestFinger.h"

namespace {

class TouchPads : public CoreFixture {
protected:
    template <class Pad>
    Pad& BuildPad(const std::string& rest)
    {
        SceneObject& canvas = Build("{Canvas: {}, children: [{Widget: {stretch: 0}, TouchArea: {}, " + rest + "}]}");
        RunFrames(1);
        return *canvas.GetInChildren<Pad>();
    }

    /// The axis that a finger moving this many canvas units in a frame gives at sensitivity 1.
    static float AxisOf(float units)
    {
        // Subtracting the origin's screen position cancels any offset of the canvas, so only its
        // scale counts.
        return (Canvas::ToScreen({units, 0}).x - Canvas::ToScreen({0, 0}).x) * DragScale();
    }

    TestFinger finger{runtime}, second{runtime, 1};
};

TEST_F(TouchPads, AReleasedPanGlidesToRestEvenWhileTimeStandsStill)
{
    GUIFreeTouch& pad = BuildPad<GUIFreeTouch>("GUIFreeTouch: {Sensitivity: 2}");
    int ends = 0;
    pad.MoveEnded.connect([&](Vec2) { ++ends; });

    finger.Press(Vec2(0));
    finger.MoveBy({100, 0}, 10);
    // 100 units over 10 frames are 10 a frame, doubled by the sensitivity.
    EXPECT_NEAR(pad.AxisSmooth.x, 2 * AxisOf(10), 0.01);
    Time::SetScale(0);
    finger.Lift();
    // The lift itself already takes one gliding step, which keeps 0.9 of the speed. MoveEnded
    // waits until the glide is over.
    EXPECT_NEAR(pad.AxisSmooth.x, 2 * AxisOf(10) * 0.9, 0.01);
    EXPECT_EQ(ends, 0);
    RunFrames(120);
    EXPECT_EQ(ends, 1);

    // Without smoothing there is no glide, so the lift ends the pan at once and no further frames
    // are run.
    pad.Smoothing = 0;
    finger.Press(Vec2(0));
    finger.MoveBy({100, 0}, 10);
    finger.Lift();
    EXPECT_EQ(ends, 2);
}

TEST_F(TouchPads, OnlyAShortStillPressIsATapAndTwoFingersPinchInsteadOfPanning)
{
    GUIFreeTouch& pad = BuildPad<GUIFreeTouch>("GUIFreeTouch: {}");
    int taps = 0, moves = 0;
    float zoom = 0;
    pad.Tapped.connect([&](Vec2) { ++taps; });
    pad.Moved.connect([&](Vec2, Vec2) { ++moves; });
    pad.Zoomed.connect([&](float change) { zoom += change; });

    // Only the first case is a tap. The second lasts too long and the third travels too far, so
    // the count stays at 1.
    for (const auto& [frames, distance] : {std::pair(2, 0), {20, 0}, {2, 50}}) {
        finger.Press(Vec2(0));
        finger.MoveBy({distance, 0}, frames);
        finger.Lift();
        EXPECT_EQ(taps, 1) << frames << " frames over " << distance;
    }

    finger.Press(Vec2(0));
    second.Press(Vec2(50, 0));
    // Cleared once both fingers are down, so that only movement during the pinch is counted.
    moves = 0;
    second.MoveBy({100, 0});
    EXPECT_EQ(moves, 0);
    EXPECT_GT(zoom, 0);
}

TEST_F(TouchPads, TheJoystickCentresUnderTheFingerAndSteersOnlyInBattle)
{
    // The linear Distribution makes the axis equal to the share of the 80 units up to Limit: 40
    // units give 0.5.
    GUIMoveTouchPadDy& pad = BuildPad<GUIMoveTouchPadDy>(R"(
        GUIMoveTouchPadDy: {Sharpness: 100, Distribution: {keys: [[-1, -1], [1, 1]], ease: linear}},
        children: [{name: Background, Widget: {}}, {name: JoyStick}, {name: Limit, at: [80, 0]}])");
    const SceneObject& knob = *pad.Object().Find("JoyStick");

    finger.Press(Vec2(-200, 100));
    finger.MoveBy({40, 0});
    EXPECT_EQ(pad.AxisX, 0);
    Game::GameState = GameSTATE::MissionAction;
    RunFrames(1);
    EXPECT_NEAR(pad.AxisX, 0.5, 0.01);

    // The finger is back at its starting x but 300 units lower. The knob stops 80 units from the
    // centre, at 100 - 80 = 20.
    finger.MoveBy({-40, -300});
    EXPECT_NEAR(pad.AxisY, -1, 0.01);
    EXPECT_NEAR(knob.Position().y, 20, 0.1);

    finger.Lift();
    RunSeconds(0.6f);
    EXPECT_NEAR(pad.AxisY, 0, 0.01);
    EXPECT_NEAR(knob.Position().y, 100, 0.1);
    EXPECT_EQ(pad.Object().Find("Background")->Get<Widget>()->Alpha(), 0);
}

TEST_F(TouchPads, TheLookAxesSettleOnTheCurveAndKeepTheirSign)
{
    GUILookTouchPad& pad =
        BuildPad<GUILookTouchPad>("GUILookTouchPad: {curve: {keys: [[0, 0], [100, 1]], ease: linear}}");
    Game::GameState = GameSTATE::MissionAction;

    finger.Press(Vec2(0));
    finger.MoveBy({-200, 100}, 20);
    // The curve has keys for 0 to 100 only, so a leftward drag is looked up by its size and gets
    // its sign back afterwards.
    EXPECT_NEAR(pad.AxisX, -2 * AxisOf(10) / 100, 0.001);
    EXPECT_NEAR(pad.AxisY, 2 * AxisOf(5) / 100, 0.001);

    Game::GameState = GameSTATE::MissionEnding;
    finger.MoveBy({50, 0});
    EXPECT_EQ(pad.AxisX, 0);
}

} // namespace
