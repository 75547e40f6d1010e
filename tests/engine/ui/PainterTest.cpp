#include "engine/ui/draw/Painter.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <GLES3/gl3.h>

#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

namespace {

/// A card as the battle's hand shows it: a frame, a picture of its own, a strip, a clipped picture and a name.
std::string Card(float x, std::string_view backdrop, std::string_view picture)
{
    return "{at: [" + std::to_string(x) +
           ", 0], Widget: {size: [180, 260]}, children: ["
           "{Sprite: {sprite: bar, size: [180, 260]}},"
           "{at: [0, 20], Sprite: {sprite: " +
           std::string(backdrop) +
           ", size: [160, 170]}},"
           "{at: [0, -90], Sprite: {sprite: white, size: [150, 24], color: '#FF8040'}},"
           "{at: [0, 20], Widget: {size: [140, 150], clip: true}, children: [{Sprite: {sprite: " +
           std::string(picture) +
           ", size: [200, 200]}}]},"
           "{at: [0, -90], Label: {text: Card, fontSize: 22}}]}";
}

class PainterTest : public EngineTest {
protected:
    PainterTest()
    {
        platform.BeginDrawing();
        painter.emplace();
    }

    /// The canvas as arranged, drawn in one go or each widget by itself.
    Image Draw(bool widgetByWidget)
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter->Begin(Canvas::Bounds(), Screen::Size());
        int calls = 0;
        for (const ShownWidget& shown : Canvas::Arrangement()) {
            painter->Place(shown.placement, shown.alpha, shown.brightness, shown.clip);
            shown.widget->Draw(*painter);
            if (widgetByWidget) {
                painter->End();
                calls += painter->DrawCalls();
                painter->Begin(Canvas::Bounds(), Screen::Size());
            }
        }
        painter->End();
        drawCalls = calls + painter->DrawCalls();
        return RenderTarget::ReadPixels(Screen::Width(), Screen::Height());
    }

    std::optional<Painter> painter;
    int drawCalls = 0;
};

TEST_F(PainterTest, DrawsWhatDoesNotOverlapTogetherAndLooksAsIfDrawnInOrder)
{
    Build("{Canvas: {}, children: [" + Card(-400, "card-backdrop-large-common", "card-backdrop-large-epic") + ", " +
          Card(-200, "card-backdrop-large-rare", "card-backdrop-large-legendary") +
          // Over the first two cards, and under the rest.
          ", {at: [-300, 40], Sprite: {sprite: white, size: [260, 30], color: '#20FF2080'}}, " +
          Card(0, "card-backdrop-large-common", "card-backdrop-large-rare") + ", " +
          Card(200, "card-backdrop-large-epic", "card-backdrop-large-common") +
          // Nothing to see: clear, and beyond the screen.
          ", {Sprite: {sprite: white, size: [900, 900], color: '#FFFFFF00'}}"
          ", {at: [2000, 0], Sprite: {sprite: white, size: [90, 90]}}]}");
    RunFrames(1);

    const Image inOrder = Draw(true);
    const int callsInOrder = drawCalls;
    const Image together = Draw(false);
    EXPECT_LE(drawCalls, callsInOrder / 2);
    ASSERT_EQ(together.Width(), inOrder.Width());
    int differing = 0;
    for (std::size_t i = 0; i < together.Pixels().size(); ++i)
        differing += together.Pixels()[i] != inOrder.Pixels()[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(PainterTest, APictureAndLettersCutAtTheScreensEdgeShowAsTheyWouldWhole)
{
    // Beyond the left and top edges, with a gradient and a picture of its own, and letters over both edges.
    SceneObject& canvas = Build("{Canvas: {}, children: [{name: corner, at: [-593, 330], Widget: {size: [300, 200]}, "
                                "children: [{Sprite: {sprite: card-backdrop-large-epic, size: [300, 200], "
                                "gradient: ['#FF4020', '#2040FF']}}, {at: [-60, 60], Label: {text: EDGE, fontSize: "
                                "90, gradient: ['#FFFFFF', '#20E040']}}]}]}");
    RunFrames(1);
    const Image cut = Draw(false);
    // A canvas unit is a pixel on this screen, and so the whole lies a whole number of pixels away.
    const glm::ivec2 away{200, 150};
    canvas.Find("corner")->SetLocalPosition({-593 + away.x, 330 - away.y, 0});
    RunFrames(1);
    const Image whole = Draw(false);

    int shown = 0, worst = 0;
    for (int y = 0; y + away.y < whole.Height(); ++y)
        for (int x = 0; x + away.x < whole.Width(); ++x) {
            const std::uint8_t* seen = cut.Pixel(x, y);
            const std::uint8_t* meant = whole.Pixel(x + away.x, y + away.y);
            for (int channel = 0; channel < 3; ++channel)
                worst = std::max(worst, std::abs(seen[channel] - meant[channel]));
            shown += seen[0] != 0x33;
        }
    // What the screen shows of it is there, and as it would be but for a rounding.
    EXPECT_GT(shown, 150 * 160);
    EXPECT_LE(worst, 2);
}

} // namespace
