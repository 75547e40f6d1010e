/*
 * Checks small interface components, each built from a few lines of scene description and then
 * driven by a value, a clip, the clock or a tap. The results are read back from the scene, as
 * positions, colours, sprites and visibility, or from the stored preferences. The components that
 * the finger taps are built under the shared root.
 */
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "gui/GuiFixture.h"
#include "gui/indicators/GUIDiscreetPrg.h"
#include "gui/indicators/GUILoadingBar.h"
#include "gui/indicators/GUINoConnection.h"
#include "gui/indicators/GUIRatingStars.h"
#include "gui/motion/GUIPosRotScale.h"
#include "gui/settings/GUISettingSlider.h"
#include "gui/settings/GUISettingState.h"

using ComponentsTest = GuiFixture;

TEST_F(ComponentsTest, MotionStartsPartWayAndStandsStillWithTheGame)
{
    SceneObject& object = Build(R"(
at: [10, 0]
Widget: {}
GUIPosRotScale:
  curvPosX: &line {keys: [[0, 0], [1, 1]], ease: linear}
  adjPosX: [0.5, 100]
  curvScale: *line
  AdjScale: [0.25, 4]
  curvOpac: *line
  AdjOpac: [0.5, 0.5]
)");
    Time::SetScale(0);
    // Each pair holds a starting point on the straight curve and a factor: the position is 10 +
    // 0.5 * 100 = 60, the scale 1 + 0.25 * 4 = 2 and the opacity 0.5 * 0.5 = 0.25. With the time
    // scale at 0 they must still be so after Settle.
    object.Get<GUIPosRotScale>()->Init(-1, true);
    Settle();
    EXPECT_NEAR(object.LocalPosition().x, 60, 0.01f);
    EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
    EXPECT_NEAR(object.Get<Widget>()->Alpha(), 0.25f, 0.01f);
}

TEST_F(ComponentsTest, IndicatorsRoundAndClamp)
{
    SceneObject& segments = Build(R"(
Sprite: {}
GUIDiscreetPrg: {ColFore: "#FF0000", ColBack: "#0000FF"}
children: [{repeat: 5, Sprite: {}}]
)");
    // Five segments are the most this bar can show, so 9 is cut to 5. A value of 3 then fills the
    // children 0 to 2 and leaves 3 in the back colour.
    segments.Get<GUIDiscreetPrg>()->SetValue(9);
    EXPECT_EQ(segments.Get<GUIDiscreetPrg>()->Value(), 5);
    segments.Get<GUIDiscreetPrg>()->SetValue(3);
    EXPECT_EQ(segments.Children()[2]->Get<Sprite>()->GetColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(segments.Children()[3]->Get<Sprite>()->GetColor(), Color::Hex(0x0000FF));

    SceneObject& frames = Build("{Sprite: {}, GUILoadingBar: {SpriteName: signal}}");
    frames.Get<GUILoadingBar>()->SetValue(0.625f);
    EXPECT_EQ(frames.Get<Sprite>()->SpriteName(), "signal (2)");

    SceneObject& stars = Build("{name: stars, Widget: {}, Slider: {}, GUIRatingStars: {}, children: [{repeat: 5}]}");
    // Stars are rounded up: 0.41 * 5 = 2.05 gives 3. The exact case 0.6 must stay at 3, even
    // though the float nearest to it lies slightly above 0.6.
    for (const float value : {0.41f, 0.6f}) {
        stars.Get<Slider>()->SetValue(value);
        EXPECT_EQ(stars.Get<GUIRatingStars>()->rate, 3);
        EXPECT_TRUE(stars.Children()[2]->ActiveSelf());
        EXPECT_FALSE(stars.Children()[3]->ActiveSelf());
    }
}

TEST_F(ComponentsTest, ALockOnClosesInAsItsClipDrivesIt)
{
    SceneObject& lock = Build(R"(
Widget: {}
GUIMissionIndicator: {}
AnimationPlayer: {play: Close, clips: {Close: {tracks: {".": {Percent: {keys: [[0, 0], [0.2, 0], [0.6, 0.5], [0.8, 0.5], [1.2, 1]], ease: linear}}}}}}
children:
  - name: IndicContainer
    children: [{name: Frame, Widget: {}}, {name: LeftIndic}, {name: RightIndic}, {name: BottomIndic}, {name: TopIndic}]
)");
    // All parts follow Percent in a straight line, so halfway the distance is (400 + 70) / 2 = 235
    // and the frame height (20 + 150) / 2 = 85.
    const auto expect = [&](float alpha, float far, float frameHeight, float turn) {
        EXPECT_NEAR(lock.Get<Widget>()->Alpha(), alpha, 1e-4f);
        EXPECT_NEAR(lock.Find("IndicContainer/LeftIndic")->LocalPosition().x, -far, 1e-3f);
        EXPECT_NEAR(lock.Find("IndicContainer/RightIndic")->LocalPosition().x, far, 1e-3f);
        EXPECT_NEAR(lock.Find("IndicContainer/BottomIndic")->LocalPosition().y, -far, 1e-3f);
        EXPECT_NEAR(lock.Find("IndicContainer/TopIndic")->LocalPosition().y, far, 1e-3f);
        EXPECT_EQ(lock.Find("IndicContainer/Frame")->Get<Widget>()->Size(), Vec2(150, frameHeight));
        EXPECT_NEAR(lock.Find("IndicContainer")->LocalEulerAngles().z, turn, 1e-3f);
    };
    // The three checks fall at 0.1, 0.7 and 1.5 seconds: on the flat start of the clip, on its
    // plateau of 0.5 and past its last key.
    RunSeconds(0.1f);
    expect(0, 400, 20, 60);
    RunSeconds(0.6f);
    expect(0.5f, 235, 85, 30);
    RunSeconds(0.8f);
    expect(1, 70, 150, 0);
}

TEST_F(ComponentsTest, TheLinkNoticeStaysFiveSecondsFromItsLastShow)
{
    GUINoConnection& notice = *Find("NoConnection").Get<GUINoConnection>();
    notice.Show();
    RunSeconds(4);
    // The second call starts the five seconds anew: the notice is still up at 8.9 seconds and gone
    // at 9.1.
    notice.Show();
    RunSeconds(4.9f);
    EXPECT_TRUE(IsShown("NoConnection"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsShown("NoConnection"));
}

TEST_F(ComponentsTest, SettingsAreStoredAtOnceAndSurviveABadStoredValue)
{
    SceneObject& slider = Build("{style: slider, GUISettingSlider: {}}", root);
    // Nothing is stored under this key yet, so the given default is taken and written straight
    // away.
    slider.Get<GUISettingSlider>()->Initialize("music", 0.8f);
    EXPECT_EQ(Preferences::GetFloat("music"), 0.8f);
    finger.Tap(slider);
    EXPECT_NEAR(Preferences::GetFloat("music"), 0.5f, 0.01f);

    SceneObject& choice = Build(R"(
at: [0, -200]
GUISettingState: {}
children:
  - {name: Indicator}
  - {name: States, children: [{name: State $(n), repeat: 3, step: [210, 0], style: button}]}
)",
                                root);
    // There are only three states, so 7 is refused and the default 1 used. The indicator stands at
    // the index times 210, which puts the third state, stored as 2, at 420.
    Preferences::SetInt("quality", 7);
    choice.Get<GUISettingState>()->Initialize("quality", 1);
    EXPECT_EQ(Find("Indicator").LocalPosition().x, 210);
    finger.Tap(Find("State 3"));
    EXPECT_EQ(Preferences::GetInt("quality"), 2);
    EXPECT_EQ(Find("Indicator").LocalPosition().x, 420);
}
