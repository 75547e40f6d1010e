/*
 * Pins down how a screen queues its shows and hides, when its data arrives, and how its containers
 * move. Most tests stop after a few frames to put a call into a running animation, then settle and
 * look at the outcome.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "gui/GuiFixture.h"

using testing::ElementsAre;

class MenuWidgetTest : public GuiFixture {
protected:
    RecordingScreen& screen = ScreenCalled("Exit");
};

TEST_F(MenuWidgetTest, DataArrivesBeforeTheDelayAndOnlyAfterAHide)
{
    Time::SetScale(0);
    // The data is there after 0.4 seconds, before the delay is over and although game time stands
    // still. The empty middle part is kept, and the second call is dropped.
    screen.Show(0.5f, "a;;b");
    screen.Show(0, "while queued");
    RunSeconds(0.4f);
    EXPECT_THAT(screen.widgetData, ElementsAre("a", "", "b"));
    EXPECT_EQ(screen.ShowPercent, 0);

    Settle();
    screen.Show(0, "while shown");
    Settle();
    EXPECT_EQ(screen.ShowPercent, 1);
    EXPECT_THAT(screen.received, ElementsAre("a;;b"));
    EXPECT_EQ(screen.timesSettled, 1);

    screen.Hide();
    RunFrames(2);
    // A hide is under way, so this show is accepted and follows it.
    screen.Show(0, "behind the hide");
    Settle();
    EXPECT_THAT(screen.received, ElementsAre("a;;b", "behind the hide"));
    EXPECT_EQ(screen.ShowPercent, 1);
}

TEST_F(MenuWidgetTest, AShowBehindARunningShowIsIgnored)
{
    screen.Show(0, "");
    RunFrames(2);
    screen.Hide();
    // The show from above is still running, so this one is dropped and the hide has the last word.
    screen.Show(0, "");
    Settle();
    EXPECT_FALSE(IsShown("Exit"));
}

TEST_F(MenuWidgetTest, TheSecondFlagIsUpForOneFrameInEachSecondOnceDataIsSet)
{
    const auto countTicks = [&](const MenuWidget& widget) {
        int ticks = 0;
        // Three ticks in 183 frames fit 60 frames a second, with three frames to spare.
        for (int frame = 0; frame < 183; ++frame) {
            RunFrames(1);
            ticks += widget.UpdateOnSecond;
        }
        return ticks;
    };
    EXPECT_EQ(countTicks(*Build("RecordingScreen: {}").Get<MenuWidget>()), 0);
    EXPECT_EQ(countTicks(ScreenCalled("Home")), 3);
}

TEST_F(MenuWidgetTest, ContainersSlideInFromTheirEdges)
{
    const Widget& bottom = *Find("Cards/Bottom Container").Get<Widget>();
    GUIManager::GoToSection(SECTION::Cards);
    RunFrames(2);
    // The container starts with its top on the edge at -390, wholly outside, and rises by its own
    // height until its bottom rests there.
    EXPECT_EQ(bottom.CanvasBox().max.y, -390);
    Settle();
    EXPECT_EQ(bottom.CanvasBox().min.y, -390);
    EXPECT_EQ(bottom.Height(), 200);
}
