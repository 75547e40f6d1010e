/*
 * Feeds short YAML descriptions of models to the reader and checks the groups, faces and meshes
 * that come out. Parsed text becomes a tree of groups, whose solids hold coloured faces. The shape
 * tests merge that tree into one mesh and measure it, while the others look at colours, group
 * positions or error messages. The last test builds the game's own models through the library
 * instead.
 */
#include "RenderTest.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/ModelReader.h"
#include "engine/storage/DataFiles.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModelFormatTest : public EngineTest {
protected:
    // The name "test" given to the parser is what the fault messages carry as their place, as in
    // "test:2".
    static ModelGroup Read(const std::string& yaml, std::string_view team = "blue")
    {
        return ModelReader::Read(DataFiles::Parse(yaml, "test"), ModelPalette(team));
    }

    // Wraps a single part in a black model. The predicate spares no group from merging, so the
    // root's own mesh holds the whole shape.
    static Mesh MeshOf(const std::string& part)
    {
        ModelGroup root = Read("parts: [{colour: '#000000', " + part + "}]");
        root.MergeAllBut([](const ModelGroup&) { return false; });
        return *root.BuildMesh();
    }

    /// Negative, or off, when a face is missing or looks inwards.
    static float VolumeOf(const Mesh& mesh)
    {
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. The
        // cross product is twice the triangle's area, hence the division by 6. The sum is right
        // wherever the shape stands, but only if its surface is closed.
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 area =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // The winding must agree with the stored normal to within about 26 degrees, as the
            // cosine of that is 0.9.
            EXPECT_GT(glm::dot(glm::normalize(area), corner(2).normal), 0.9f);
            volume += glm::dot(area, corner(0).position) / 6;
        }
        return volume;
    }

    static int CountFaces(const ModelGroup& group, Color colour)
    {
        // Looks at the group's first solid only, so the group must have one.
        return std::ranges::count(group.solids.front().faces, colour, &Solid::Face::color);
    }
};

TEST_F(ModelFormatTest, ShapesAreClosedAndPlacedAsDescribed)
{
    // The volumes can be worked out by hand. Chamfering the cube of 6 by 1 takes 12 edges of 4 x
    // 1/2, which is 24, and 5/6 of each of its 8 unit corners. The tapered box averages a section
    // of 3 over a height of 2, and its shift moves the top without changing the volume. A radius
    // of 1.41421 with four sides gives a square of side 2. Mirroring over x and z makes four
    // wedges of 4. The turn swings the second wedge from (5, 0, 0) to (0, 5, 0) before the step
    // lifts it to y = 6.
    const struct {
        std::string part;
        Vec3 min, max;
        float volume;
    } cases[] = {
        {"box: [2, 4, 6], chamfer: 0, at: [1, 0, 0]", {0, -2, -3}, {2, 2, 3}, 48},
        {"box: [6, 6, 6], chamfer: 1", {-3, -3, -3}, {3, 3, 3}, 216 - 24 - 8 * 5 / 6.0f},
        {"box: [2, 2, 2], chamfer: 0, top: [0.5, 1], shift: 2", {-1, -1, -1}, {2.5f, 1, 1}, 6},
        {"box: [2, 2, 2], chamfer: 0, scale: [3, 1, 1], rotate: [0, 90, 0]", {-1, -1, -3}, {1, 1, 3}, 24},
        {"wedge: [2, 4, 6]", {-1, -2, -3}, {1, 2, 3}, 24},
        {"cylinder: [1.41421, 6], sides: 4, axis: z", {-1, -1, -3}, {1, 1, 3}, 24},
        {"cone: [1.41421, 6], sides: 4, axis: x", {-3, -1, -1}, {3, 1, 1}, 8},
        {"sphere: 1.41421, sides: 4, bands: 2", {-1, -1.414f, -1}, {1, 1.414f, 1}, 3.771f},
        {"dome: 1.41421, sides: 4, bands: 2", {-1, 0, -1}, {1, 1.414f, 1}, 1.886f},
        {"wedge: [2, 2, 2], at: [3, 0, 5], mirror: xz", {-4, -1, -6}, {4, 1, 6}, 16},
        {"wedge: [2, 2, 2], at: [5, 0, 0], repeat: 2, turn: [0, 0, 90], step: [0, 1, 0]", {-1, -1, -1}, {6, 7, 1}, 8},
    };
    for (const auto& [part, min, max, volume] : cases) {
        SCOPED_TRACE(part);
        const Mesh mesh = MeshOf(part);
        EXPECT_THAT(mesh.bounds.min, IsNear(min, 0.01));
        EXPECT_THAT(mesh.bounds.max, IsNear(max, 0.01));
        EXPECT_NEAR(VolumeOf(mesh), volume, 0.01);
    }
}

TEST_F(ModelFormatTest, UpperChamfersCapsAndStripesTakeTheirColours)
{
    // A fifth of the way from the part's black to white. A cylinder lying along x has no end
    // facing up, so none of its chamfers take this colour, and a cap colours just one of the two
    // ends.
    const Color highlight = Lerp(Color::Hex(0), Color::White(), 0.2f);
    const struct {
        std::string part;
        Color colour;
        int faces;
    } cases[] = {
        {"box: [9, 9, 9], top: [0.5, 0.5], rotate: [0, 0, 180]", highlight, 8},
        {"cylinder: [4, 9], chamfer: 1", highlight, 10},
        {"cylinder: [4, 9], chamfer: 1, axis: x", highlight, 0},
        {"cylinder: [4, 9], cap: '#FFFFFF'", Color::White(), 1},
        {"dome: 5, stripes: '#FFFFFF'", Color::White(), 15},
    };
    for (const auto& [part, colour, faces] : cases)
        EXPECT_EQ(CountFaces(Read("parts: [{colour: '#000000', " + part + "}]"), colour), faces) << part;
}

TEST_F(ModelFormatTest, OnlyFacesInsideAnotherPartAreDropped)
{
    // The boxes overlap by half, but the buried faces reach the other box's sides and so are not
    // wholly inside. All 2 x 12 triangles stay.
    EXPECT_EQ(MeshOf("box: [2, 2, 2], chamfer: 0, repeat: 2, step: [1, 0, 0]").TriangleCount(), 24U);
    // The post spans y from 0 to 4 and the block ends at 2. Only the post's bottom face is wholly
    // buried, which leaves 24 - 2 triangles.
    const ModelGroup sunk = Read("parts: [{box: [4, 4, 4], chamfer: 0, colour: gun},"
                                 "        {box: [1, 4, 1], at: [0, 2, 0], chamfer: 0, colour: gun}]");
    EXPECT_EQ(sunk.BuildMesh()->TriangleCount(), 22U);
    // Parts spread far and wide are each sunk into only by their own post.
    const ModelGroup row = Read("parts: [{box: [4, 4, 4], chamfer: 0, colour: gun, repeat: 9, step: [10, 0, 3]},"
                                "        {box: [1, 4, 1], at: [0, 2, 0], chamfer: 0, colour: gun, repeat: 9,"
                                "         step: [10, 0, 3]}]");
    EXPECT_EQ(row.BuildMesh()->TriangleCount(), 9 * 22U);
}

TEST_F(ModelFormatTest, SwapsApplyFromTheInsideOutBeforeTheTeam)
{
    // The inner swap turns gun into steel, the outer one steel into team, and team then becomes
    // red. Taken from the outside in, the faces would stop at steel.
    const ModelGroup root =
        Read("parts: [{group: a, swap: {steel: team}, parts: [{use: test-gun, swap: {gun: steel}}]}]", "red");
    EXPECT_EQ(CountFaces(root.children.at(0), Color::Hex(0xF04238)), 6);
}

TEST_F(ModelFormatTest, ExtendingReplacesANestedGroupAndAddsTheRest)
{
    // The barrel is named at the top level here, yet it takes its place under the base's first
    // group. The flag matches nothing there and is added to the root.
    const ModelGroup root =
        Read("{extends: test-gun, parts: [{group: barrel, at: [1, 2, 3], rotate: [0, 30, 0], mirror: z},"
             "                            {group: flag}]}");
    ASSERT_EQ(root.children.size(), 2U);
    EXPECT_EQ(root.children[1].name, "flag");
    const std::vector<ModelGroup>& barrels = root.children[0].children;
    ASSERT_EQ(barrels.size(), 2U);
    EXPECT_TRUE(barrels[0].IsMarker());
    // Mirroring over z negates both the z of the position and the turn about y, so 3 becomes -3
    // and 30 degrees become -30.
    EXPECT_EQ(barrels[1].position, Vec3(1, 2, -3));
    EXPECT_THAT(EulerAngles(barrels[1].rotation), IsNear(Vec3(0, -30, 0), 0.01));
}

TEST_F(ModelFormatTest, FaultsAreReportedWithTheirPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{use: no-such-model}", "no-such-model"},       {"{box: [1, 1, 1], colour: mauve}", "mauve"},
        {"{box: [1, 1, 1], color: gun}", "color"},       {"{at: [1, 1, 1]}", "a part is"},
        {"{sphere: 1, sides: 0, colour: gun}", "sides"}, {"{star: 1, mirror: w, colour: gun}", "mirror"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Read("parts:\n  - " + fault.first); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test:2"), HasSubstr(fault.second))));
}

TEST_F(ModelFormatTest, EveryModelOfTheGameBuildsForBothTeams)
{
    for (const std::string& name : ModelReader::Names())
        for (const char* team : {"blue", "red"})
            EXPECT_NO_THROW(ModelLibrary::Get({DataNode(name, {}), team})) << name;
}

} // namespace
