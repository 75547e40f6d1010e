/*
 * Checks where widgets end up on the canvas, which of them are kept for drawing and in what order,
 * and how much area a sprite's mesh covers. Most tests build a small scene from text, run a frame
 * so that it is arranged, then compare boxes or positions. Several go on to change the scene
 * without another frame, since the arrangement must notice such changes when it is next asked for.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "support/EngineTest.h"

namespace {

class Widgets : public EngineTest {
protected:
    // The reading direction belongs to the whole canvas system, so it would otherwise carry over
    // into later tests.
    ~Widgets() override { Canvas::SetRightToLeft(false); }

    /// Builds a child of a 400 x 200 panel that stands at (100, 0).
    SceneObject& OnPanel(const std::string& yaml)
    {
        // The panel covers x from -100 to 300 and y from -100 to 100, the numbers from which
        // expected boxes follow.
        SceneObject& panel = Build("{at: [100, 0], Canvas: {}, Widget: {size: [400, 200]}, children: [" + yaml + "]}");
        RunFrames(1);
        return *panel.Children().front();
    }
};

// Expected values are left, bottom, right, top in canvas units, compared after rounding to whole
// units.
void ExpectBox(const SceneObject& object, const Vec4& expected)
{
    const Box box = object.Get<Widget>()->CanvasBox();
    EXPECT_TRUE(glm::round(Vec4(box.min, box.max)) == expected)
        << box.min.x << ' ' << box.min.y << ' ' << box.max.x << ' ' << box.max.y;
}

float AreaOf(const SpriteShape& shape)
{
    std::vector<MeshQuad> mesh;
    BuildSpriteMesh(shape, mesh);
    float area = 0;
    for (const MeshQuad& quad : mesh) {
        const Vec2 a = quad[2].position - quad[0].position, b = quad[3].position - quad[1].position;
        // Half the cross product of the diagonals is the area of a quad. For 100 x 10 they are
        // (100, 10) and (-100, 10), giving 2000 / 2 = 1000. The absolute value makes the winding
        // irrelevant.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

} // namespace

TEST_F(Widgets, AnchorsFollowTheParentOrTheScreen)
{
    // Stretch takes left, top, right, bottom insets: on the panel, 1, 2, 3, 4 give -100 + 1, 100 -
    // 2, 300 - 3 and -100 + 4. In the last case the right edge stands at half the width less 4, so
    // at 96, and the size of 20 puts the left at 76.
    const std::pair<std::string, Vec4> cases[] = {
        {"Widget: {stretch: [1, 2, 3, 4]}", {-99, -96, 297, 98}},
        {"Widget: {dock: top, size: [0, 50], pivot: left}", {-100, 50, 300, 100}},
        {"Widget: {dock: right, size: [60, 0], anchorTo: screen}", {633, -390, 693, 390}},
        {"at: [10, -10], Widget: {pin: top-left, size: 20}", {-100, 80, -80, 100}},
        {"Widget: {size: 20, anchors: {right: [0.5, -4]}}", {76, -10, 96, 10}},
    };
    for (const auto& [yaml, box] : cases) {
        SCOPED_TRACE(yaml);
        ExpectBox(OnPanel("{" + yaml + "}"), box);
    }
}

TEST_F(Widgets, ADockedContainerSlidesOutWithWhatIsPinnedToIt)
{
    SceneObject& container =
        OnPanel("{Widget: {dock: left, size: [50, 0]}, children: [{Widget: {pin: top, size: 10}}]}");
    Widget& widget = *container.Get<Widget>();
    EXPECT_EQ(widget.AnchorOffset(Edge::Right), 50);
    // This easing overshoots 1 before it settles there, so the edges pass their goal for a moment.
    widget.StartCoroutine(Tween(0.2f, Ease::OutBack, [&widget](float gone) {
        widget.SetAnchorOffset(Edge::Left, -50 * gone);
        widget.SetAnchorOffset(Edge::Right, 50 - 50 * gone);
    }));
    RunSeconds(0.3f);
    // The container now covers -150 to -100, just outside the panel. Its middle is -125, and the
    // pinned child reaches 5 to either side.
    ExpectBox(*container.Children().front(), {-130, 95, -120, 105});
}

TEST_F(Widgets, LayoutsSkipInactiveChildrenAndTurnRoundWithTheLanguage)
{
    const std::string children = "children: [{Widget: {size: 20}}, {active: false}, {Widget: {size: 60}}]";
    SceneObject& row = OnPanel("{Row: {gap: 10, order: reading}, " + children + "}");
    SceneObject& grid = OnPanel("{Grid: {cell: 70, columns: 3, order: reading}, " + children + "}");
    const auto places = [](const SceneObject& parent) {
        return std::pair(parent.Children()[0]->LocalPosition().x, parent.Children()[2]->LocalPosition().x);
    };
    // The widths and gap make 20 + 10 + 60 = 90, centred from -45 to 45, so the middles are -35
    // and 15. Room kept for the inactive child would shift both.
    EXPECT_EQ(places(row), std::pair(-35.0f, 15.0f));
    EXPECT_EQ(places(grid), std::pair(0.0f, 70.0f));

    Canvas::SetRightToLeft(true);
    RunFrames(1);
    EXPECT_EQ(places(row), std::pair(35.0f, -15.0f));
    // The first child now takes the third column at 140, and the next active one the second at 70.
    EXPECT_EQ(places(grid), std::pair(140.0f, 70.0f));
}

TEST_F(Widgets, AMissingSpriteIsReportedWithItsFileOrItsObject)
{
    // In scene data a wrong name stops the build, and the message starts with the place in the
    // text.
    EXPECT_THAT([&] { Build("{Sprite: {sprite: nonsense}}"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("test:1")));

    const CapturedLog log;
    Sprite& sprite = *OnPanel("{name: Flag, Sprite: {}}").Get<Sprite>();
    sprite.SetSpriteName("Guild Flag (3)");
    EXPECT_THAT(log.lines, testing::IsEmpty());
    // Set from code, the same wrong name only logs a line naming the object.
    sprite.SetSpriteName("nonsense");
    EXPECT_TRUE(log.Contains("Flag: there is no sprite 'nonsense'"));
}

TEST_F(Widgets, TheArrangementKeptForDrawingFollowsChangesMadeOutsideAFrame)
{
    const SceneObject& root =
        Build("{Canvas: {}, children: [{name: a, Widget: {size: 20}}, {name: b, at: [50, 0], Widget: {size: 20}}]}");
    RunFrames(1);
    SceneObject& a = *root.Find("a");
    Widget& b = *root.Find("b")->Get<Widget>();
    const auto shown = [] {
        std::vector<std::pair<std::string, float>> names;
        for (const ShownWidget& widget : Canvas::Arrangement())
            names.emplace_back(widget.widget->Object().Name(), widget.placement.origin.x);
        return names;
    };
    using Shown = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(shown(), (Shown{{"a", 0}, {"b", 50}}));

    a.SetLocalPosition({-30, 0, 0});
    EXPECT_EQ(shown(), (Shown{{"a", -30}, {"b", 50}}));
    a.SetLocalPosition({5000, 0, 0});
    b.SetDepth(-1);
    // Widgets beyond the screen are left out of the arrangement altogether.
    EXPECT_EQ(shown(), (Shown{{"b", 50}}));
    a.SetLocalPosition({0, 0, 0});
    // Back on screen, a comes after b, whose depth of -1 puts it further behind.
    EXPECT_EQ(shown(), (Shown{{"b", 50}, {"a", 0}}));
    b.SetAlpha(0);
    EXPECT_EQ(shown(), (Shown{{"a", 0}}));
    a.SetActive(false);
    EXPECT_EQ(shown(), Shown());
}

TEST_F(Widgets, TheArrangementKeptForDrawingFollowsAMoveOfWhatAWidgetHangsFrom)
{
    const SceneObject& root =
        Build("{Canvas: {}, children: [{name: holder, children: [{name: c, Widget: {size: 20}}]}]}");
    RunFrames(1);
    SceneObject& holder = *root.Find("holder");
    // The holder has no widget of its own, so the first entry is c, which never moves within its
    // parent.
    const auto placedAt = [] { return Canvas::Arrangement().front().placement.origin.x; };
    EXPECT_EQ(placedAt(), 0);
    holder.SetLocalPosition({40, 0, 0});
    EXPECT_EQ(placedAt(), 40);
    // The second move finds the holder moved already, and the widget must still follow it.
    holder.SetLocalPosition({10, 0, 0});
    holder.SetLocalPosition({70, 0, 0});
    EXPECT_EQ(placedAt(), 70);
}

TEST_F(Widgets, EachObjectKnowsItsWidgetThroughBirthsAndDeaths)
{
    SceneObject& root = Build("{Canvas: {}, children: [{name: row, repeat: 600, Sprite: {size: 4}}, {name: bare}]}");
    RunFrames(1);
    // Copies the pointers, leaving out the last child, bare, so that the indices hold while rows
    // are destroyed.
    std::vector<SceneObject*> rows(root.Children().begin(), root.Children().end() - 1);
    SceneObject& bare = *root.Find("bare");
    EXPECT_EQ(Widget::Of(bare), nullptr);
    Widget& added = bare.Add<Widget>();
    EXPECT_EQ(Widget::Of(bare), &added);

    // Those that stay are still found as others leave around them.
    for (std::size_t i = 0; i < rows.size(); i += 3)
        rows[i]->Destroy();
    RunFrames(1);
    // Steps over every multiple of 3 (1, 2, 4, 5, 7 and so on), since those objects are gone and
    // their pointers must not be used.
    for (std::size_t i = 1; i < rows.size(); i += i % 3 == 1 ? 1 : 2)
        ASSERT_EQ(Widget::Of(*rows[i]), rows[i]->Get<Widget>()) << i;
    // Of 600 rows, 200 were destroyed. The widget added to bare has been given no size and is not
    // among those shown.
    EXPECT_EQ(Canvas::Arrangement().size(), 400);
}

TEST(SpriteMesh, EveryModeCoversExactlyItsFilledShareOfTheBox)
{
    // The box is only 10 high, less than its two borders of 8 together, so they must give way
    // without overlapping. Overlaps would raise the sum and gaps lower it: at 0.375 the quads must
    // add up to 375 of 1000.
    for (const SpriteMode mode : {SpriteMode::Auto, SpriteMode::Simple, SpriteMode::Tiled})
        for (const FillDirection fill : {FillDirection::Horizontal, FillDirection::Vertical, FillDirection::Radial})
            for (const float amount : {0.0f, 0.375f, 1.0f})
                EXPECT_NEAR(AreaOf({.box = {{0, 0}, {100, 10}},
                                    .pictureSize = {30, 30},
                                    .slice = {8, 8, 8, 8},
                                    .mode = mode,
                                    .fill = fill,
                                    .fillAmount = amount}),
                            1000 * amount, 0.1f);
}
