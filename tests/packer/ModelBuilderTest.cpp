/*
 * Builds shapes and small models from YAML text and checks their volume, their place on the bones
 * and the line named in each error. Volumes are summed from the faces, so a single number shows
 * both gaps and faces that point inwards.
 */
#include "packer/art/ModelBuilder.h"

#include "packer/art/Shapes.h"
#include "packer/source/Yaml.h"

#include <gtest/gtest.h>

namespace packer
{
namespace
{

using namespace engine;

Node Read(const std::string& text)
{
    return ParseYaml(text, "Test.yaml").at(0);
}

// Adds the signed pyramid from the origin to each face, which needs normals as long as the face's
// area. For a 1 by 2 by 3 box about the origin, each pair of opposite faces gives 2, so 6 in all.
// Faces turned inwards would make it negative.
float VolumeOf(const Solid& solid)
{
    float volume = 0;
    for (const Solid::Face& face : solid.Faces())
        volume += Vector3::Dot(solid.Points()[face[0]], solid.NormalOf(face)) / 3;
    return volume;
}

TEST(ModelBuilderTest, ShapesAreClosedAndFaceOutwardsEvenWhenMirrored)
{
    const std::pair<const char*, float> volumes[] = {
        {"sphere: [1, 2, 1]", 8.38f},
        {"{ sphere: 1, slice: [0, 1] }", 2.09f},
        {"capsule: [1, 2]", 10.47f},
        {"cone: [1, 0, 3]", 3.14f},
        {"{ box: [1, 2, 3], round: 0.05 }", 6},
        {"torus: [2, 0.5]", 9.5f},
        {"lathe: [[1, 2], [1, 0]]", 6.28f},
        {"tube: [[0, 0, 0, 0.1], [0, 10, 0, 0.1]]", 0.31f},
        {"{ extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1 }", 3},
    };
    for (const auto& [source, volume] : volumes)
    {
        const Solid solid = BuildShape(Read(source), 1).value();
        EXPECT_NEAR(VolumeOf(solid), volume, volume * 0.05f) << source;
        // Mirroring reverses the winding, so the faces must be turned back for the volume to stay
        // positive. The shift by 5 would change the sum if the shape had a gap.
        EXPECT_NEAR(VolumeOf(solid.Transformed(Matrix4::TRS({5, 5, 5}, {}, {-1, 1, 1}))), volume, volume * 0.05f)
            << source;
    }
}

TEST(ModelBuilderTest, AMirroredShapeGoesToTheOppositeBoneAndIsMeasuredFromIt)
{
    const Node model = Read(R"(
bones: { bone_hand_L: { at: [-3, 0, 0] }, bone_hand_R: { at: [3, 0, 0] } }
shapes: { glove: { box: 1, attach: hand_R, at: [1, 0, 0], mirror: true, color: accent } })");
    const Skeleton skeleton(model);
    const Mesh left(ModelBuilder(model, skeleton, 1).Merge({&skeleton.Bones()[0]}));

    const Bounds bounds = left.PlacedBounds(std::array{Matrix4{}});
    // The box stands at 4, one beyond the right hand at 3. Mirrored it stands at -4, which is -1
    // from the left hand at -3.
    EXPECT_EQ(bounds.center, (Vector3{-1, 0, 0}));
    EXPECT_EQ(bounds.size, Vector3::one);
    EXPECT_EQ(left.Vertices().at(0).palette, PaletteSlot::Accent);
}

TEST(ModelBuilderTest, FaultsNameTheirLine)
{
    for (const std::string shape : {"{ sphere: 1, colour: red }", "{ sphere: 1, color: mauve }",
                                    "{ sphere: 1, bone: tail }", "{ sphere: big }", "{ at: [0, 0, 0] }"})
    {
        const Node model = Read("shapes:\n  bad: " + shape);
        try
        {
            ModelBuilder(model, Skeleton(model), 1);
            ADD_FAILURE() << shape;
        }
        catch (const PackError& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("content/Test.yaml:2")) << error.what();
        }
    }
}

} // namespace
} // namespace packer
