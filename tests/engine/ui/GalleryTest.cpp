/*
 * Plays through the controls of the "gallery" scene as a user would, with simulated fingers, typed
 * text and pixels read back from the screen. The fixture loads the scene and records the name of
 * each clicked button, so a test can compare the whole list of clicks with what it expects. Frames
 * must run for posted input and gliding lists to take effect.
 */
#include <gmock/gmock.h>

#include "engine/render/gl/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/controls/ScrollView.h"
#include "support/EngineTest.h"
#include "support/TestFinger.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Gallery : public EngineTest {
protected:
    Gallery()
    {
        Scene::Load("gallery");
        for (Button* button : Scene::FindAll<Button>())
            button->Clicked.connect([this, button] { clicks.push_back(button->Object().Name()); });
        RunFrames(1);
    }

    static SceneObject& At(std::string_view path) { return *Scene::Find(path); }

    // Draws afresh on every call, so the colour shows the state at that moment. The three bytes
    // are packed as red, green, blue: 255, 128, 0 becomes 0xFF8000.
    Color PixelAt(Vec2 point)
    {
        runtime.Draw();
        const Image picture = RenderTarget::ReadPixels(Screen::Width(), Screen::Height());
        const glm::ivec2 place = Canvas::ToScreen(point * Vec2(1, -1));
        const std::uint8_t* pixel = picture.Pixel(place.x, place.y);
        return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    TestFinger finger{runtime};
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(Gallery, OnlyAUsableButtonThatIsPressedAndReleasedInPlaceClicks)
{
    finger.Tap(At("btnBattle"));
    finger.Tap(At("btnDisabled"));
    finger.Press(At("btnInfo"));
    finger.MoveBy({140, 0});
    finger.Lift();
    finger.Press(At("btnBuy"));
    // The button goes while the finger still holds it; the move and lift that follow must cope and
    // record no click.
    At("btnBuy").Destroy();
    finger.MoveBy({2, 0});
    finger.Lift();
    EXPECT_THAT(clicks, ElementsAre("btnBattle"));
}

TEST_F(Gallery, ACoveredButtonReactsOnlyOnceItIsLiftedOrUncovered)
{
    SceneObject& covered = At("btnCovered");
    finger.Tap(covered);
    EXPECT_THAT(clicks, IsEmpty());

    covered.Get<Widget>()->SetDepth(1);
    finger.Tap(covered);
    covered.Get<Widget>()->SetDepth(0);
    // Full transparency alone is enough to stop the popup taking the touch, though it stays
    // active.
    At("Popup").Get<Widget>()->SetAlpha(0);
    finger.Tap(covered);
    EXPECT_THAT(clicks, ElementsAre("btnCovered", "btnCovered"));
}

TEST_F(Gallery, EachFingerStaysWithItsOwnControl)
{
    const Slider& slider = *At("Volume").Get<Slider>();
    finger.Press(At("Volume"));
    TestFinger(runtime, 1).Tap(At("btnInfo"));
    // From the middle, 62.5 units add a quarter, as on a track of 250: 0.5 + 62.5 / 250 = 0.75.
    // The 140 units sideways to the track change nothing.
    finger.MoveBy({62.5f, 140});
    EXPECT_NEAR(slider.Value(), 0.75f, 0.001f);
    EXPECT_NEAR(At("Volume/thumb").LocalPosition().x, 62.5f, 0.1f);
    finger.MoveBy({200, 0});
    finger.Lift();
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_THAT(clicks, ElementsAre("btnInfo"));
}

TEST_F(Gallery, ADragFromARowScrollsAndGlidesOnWithoutClicking)
{
    const ScrollView& list = *At("List").Get<ScrollView>();
    const float start = list.Position();
    finger.Press(At("btnRow3"));
    finger.MoveBy({0, 100});
    EXPECT_NEAR(list.Position(), start + 100, 0.1f);
    finger.Lift();
    RunSeconds(3);
    // The drag itself gave 100, so at least as much again must come from gliding after the lift.
    EXPECT_GT(list.Position(), start + 200);
    EXPECT_NEAR(At("ListBar").Get<ScrollBar>()->Value(), list.Value(), 0.001f);

    // The first row has left the view, and now lies behind the sheet.
    finger.Tap(At("btnRow0"));
    finger.Tap(At("btnRow5"));
    EXPECT_THAT(clicks, ElementsAre("btnRow5"));
}

TEST_F(Gallery, TheListResistsBeyondItsEndsAndSpringsBack)
{
    ScrollView& list = *At("List").Get<ScrollView>();
    const float start = list.Position();
    finger.Press(At("btnRow0"));
    finger.MoveBy({0, -200});
    // Pulled past its start, the list gives way by only part of the finger's 200 units.
    EXPECT_THAT(start - list.Position(), testing::AllOf(testing::Gt(20), testing::Lt(120)));
    finger.Lift();
    RunSeconds(2);
    EXPECT_EQ(list.Position(), start);

    list.SpringTo(5000);
    RunSeconds(2);
    EXPECT_NEAR(At("btnRow11").Get<Widget>()->CanvasBox().min.y, list.GetWidget().CanvasBox().min.y + 6, 0.1f);
    At("ListBar").Get<ScrollBar>()->SetValue(0);
    EXPECT_EQ(list.Position(), start);
}

TEST_F(Gallery, AFieldTakesTextOnlyWhileItHasTheKeyboard)
{
    InputField& field = *At("txtMessage").Get<InputField>();
    int submits = 0;
    field.Submitted.connect([&] { ++submits; });
    field.SetLimit(4);
    const auto type = [&](const std::string& text) {
        Input::PostText(text);
        RunFrames(1);
    };

    type("no");
    finger.Tap(field.Object());
    // The line break is dropped and the limit counts letters, not bytes, so four letters stay.
    type("س\nلام دوست");
    EXPECT_EQ(field.Value(), "سلام");
    Input::Post(Key::Backspace);
    RunFrames(1);
    Input::Post(Key::Enter);
    // Enter and "!" arrive in the same frame; the "!" still gets in and fills the place freed by
    // Backspace.
    type("!");
    type("no");
    EXPECT_EQ(field.Value(), "سلا!");
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(At("txtMessage/label").Get<Label>()->Text(), field.Value());

    finger.Tap(field.Object());
    finger.Tap(At("btnInfo"));
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(Gallery, AButtonIsDrawnYellowThenDarkerWhileHeldThenGrey)
{
    const Vec2 besideCaption = Vec2(At("btnBattle").Position()) + Vec2(-54, 0);
    const Color normal = PixelAt(besideCaption);
    EXPECT_GT(normal.r, normal.b + 0.5f);

    finger.Press(At("btnBattle"));
    EXPECT_LT(PixelAt(besideCaption).g, normal.g - 0.03f);
    finger.Lift();
    EXPECT_EQ(PixelAt(besideCaption), normal);

    At("btnBattle").Get<Button>()->SetInteractable(false);
    // Yellow has far more red than blue, so blue above red shows that the disabled look is in use.
    EXPECT_GT(PixelAt(besideCaption).b, PixelAt(besideCaption).r);
}
