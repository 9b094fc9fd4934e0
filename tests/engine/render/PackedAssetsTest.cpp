/*
 * Checks that a mesh or texture unpacked with a reader fetches its packed form again when its
 * released data is next needed, while data given or edited by hand outlives a release. Rereader
 * plays the source, and its count shows when a read took place. The last test repeats this with an
 * archive behind an asset store, where only the restored vertices can be seen.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include "support/EngineTest.h"

namespace engine
{
namespace
{

using PackedAssetsTest = EngineTest;

// Answers the packed form again, and counts how often it was asked.
struct Rereader
{
    std::string bytes;
    // Shared because the reader below is a separate copy; both must reach the same count.
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    PackedBytes::Reader Reader() const
    {
        return [bytes = bytes, reads = reads] {
            ++*reads;
            return bytes;
        };
    }
};

Mesh::Geometry Triangle()
{
    Mesh::Geometry triangle{std::vector<Vertex>(3), {0, 1, 2}, {}};
    triangle.vertices[1].position = {1, 0, 0};
    triangle.vertices[2].position = {0, 1, 0};
    return triangle;
}

TEST_F(PackedAssetsTest, AMeshWithAReaderKeepsNoPackedCopyAndReadsItAgainOnlyOnceItHasLetItsVerticesGo)
{
    const Bytes packed = Triangle().Pack();
    const Rereader source{std::string(AsText(packed))};
    Mesh mesh;
    mesh.Unpack(packed, source.Reader());
    // Unpacking alone must not call the reader.
    EXPECT_EQ(*source.reads, 0);
    EXPECT_EQ(mesh.VertexCount(), 3);

    ASSERT_EQ(mesh.Vertices().size(), 3);
    EXPECT_EQ(mesh.Vertices()[2].position, Vector3(0, 1, 0));
    EXPECT_EQ(mesh.Indices(), Triangle().indices);
    // Vertices and indices come from one reading, which serves until the geometry is released.
    EXPECT_EQ(*source.reads, 1);

    mesh.ReleaseGeometry();
    EXPECT_EQ(mesh.Vertices()[1].position, Vector3(1, 0, 0));
    EXPECT_EQ(*source.reads, 2);

    // Given geometry has nothing to be read from, so it stays and the reader is dropped.
    mesh.SetGeometry(Triangle());
    mesh.ReleaseGeometry();
    EXPECT_EQ(mesh.Vertices().size(), 3);
    EXPECT_EQ(*source.reads, 2);
}

TEST_F(PackedAssetsTest, ATextureWithAReaderDecodesFromWhatItReadsAndKeepsEditedPixels)
{
    Image stripes(1, 2, Color::blue);
    stripes.At(0, 0) = Color::red;
    const Bytes packed = Texture::Pack(stripes, {.repeat = true});
    const Rereader source{std::string(AsText(packed))};
    Texture texture;
    texture.Unpack(packed, source.Reader());
    EXPECT_EQ(texture.Width(), 1);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_TRUE(texture.GetSampling().repeat);
    EXPECT_EQ(*source.reads, 0);

    EXPECT_EQ(texture.Pixels().At(0, 0), Color32(Color::red));
    texture.ReleasePixels();
    EXPECT_EQ(texture.Pixels().At(0, 1), Color32(Color::blue));
    // One read for the first look at the pixels, one for the look after the release.
    EXPECT_EQ(*source.reads, 2);

    // An edit makes the pixels differ from the packed form, so a release must leave them: another
    // read would bring red back and raise the count to 3.
    texture.EditPixels().At(0, 0) = Color::green;
    texture.ReleasePixels();
    EXPECT_EQ(texture.Pixels().At(0, 0), Color32(Color::green));
    EXPECT_EQ(*source.reads, 2);
}

TEST_F(PackedAssetsTest, AMeshFromAnArchiveReadsItsPackedFormBackFromThere)
{
    const Bytes packed = Triangle().Pack();
    const std::vector<Archive::Item> items{{.path = "Models/Triangle", .kind = "mesh", .bytes = AsText(packed)}};
    AssetStore store(Archive::FromBytes(Archive::Build(items)));
    const Handle<Mesh> mesh = dynamic_cast<Mesh*>(store.Load("Models/Triangle", ReferenceTo<Mesh>()));
    ASSERT_TRUE(mesh);
    // The second round follows a release, so its vertices have to be unpacked anew.
    for (int round = 0; round < 2; ++round)
    {
        ASSERT_EQ(mesh->Vertices().size(), 3) << round;
        EXPECT_EQ(mesh->Vertices()[2].position, Vector3(0, 1, 0)) << round;
        mesh->ReleaseGeometry();
    }
}

} // namespace
} // namespace engine
