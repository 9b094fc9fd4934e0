/*
 * Checks what the camera, the renderers and the device make of small scenes. Tests that need only
 * figures ask `CountDrawCalls` and open no window; those that compare pixels open an offscreen one
 * of 30 by 40 and capture it. The fixture's camera and squares are sized so that the colour
 * expected at a pixel follows from simple arithmetic.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

#include "support/EngineTest.h"

namespace engine
{
namespace
{

// Gives the renderers on its object whatever place a test has stored in it, the same for any
// camera.
struct FixedGroup : Component, DrawGroup
{
    std::optional<DrawPlace> PlaceOfGroup(const Camera&) override { return place; }
    DrawPlace place;
};

class DrawingTest : public EngineTest
{
protected:
    DrawingTest()
    {
        camera->GetTransform().SetPosition({0, 0, -10});
        // An orthographic size of 1 is half the height, so the view is 2 units high. In a window
        // of 30 by 40 that makes 20 pixels a unit, and a width of 1.5 units.
        camera->orthographic = true;
        camera->orthographicSize = 1;
    }

    static Handle<SpriteRenderer> AddSquare(Color color, float z = 0)
    {
        const auto square = Spawn<SpriteRenderer>();
        // Larger than the view both ways, so a square covers every pixel unless a test makes it
        // smaller.
        square->size = {4, 4};
        square->color = color;
        square->GetTransform().SetPosition({0, 0, z});
        return square;
    }

    // Spawned before the constructor's body runs, which places it.
    Handle<Camera> camera = Spawn<Camera>();
};

TEST_F(DrawingTest, ScreenPointsRaysAndTheProjectionAgree)
{
    camera->GetTransform().SetEulerAngles({20, 10, 0});
    // The screen of 720 by 1280 has an aspect of 0.5625, below this minimum, so the conversions
    // have to agree while the minimum is in force.
    camera->minimumAspect = 0.7f;
    const Vector3 point{1, -2, 3};
    for (const bool orthographic : {false, true})
    {
        camera->orthographic = orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Vector3 clip = (camera->ProjectionMatrix() * camera->ViewMatrix()).ProjectPoint(point);
        const Ray ray = camera->ScreenPointToRay(screen);
        // Clip coordinates run from -1 to 1, so half of the 720 pixels across, and below half of
        // the 1280 upwards, turns them into screen pixels.
        EXPECT_NEAR((clip.x + 1) * 360, screen.x, 0.1f);
        EXPECT_NEAR((clip.y + 1) * 640, screen.y, 0.1f);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        // What is left of the offset once its part along the ray is taken out is the point's
        // distance from the ray.
        EXPECT_LT(Vector3::ProjectOnPlane(point - ray.origin, ray.direction).Magnitude(), 1e-3f);
    }
}

TEST_F(DrawingTest, OnlyWindowsWiderThanThreeToFourGetBars)
{
    EXPECT_EQ(Screen::FitInto(720, 1280), (Rect{0, 0, 720, 1280}));
    // At a height of 800 the widest picture is 800 * 3 / 4 = 600, and the 400 left over make two
    // bars of 200.
    EXPECT_EQ(Screen::FitInto(1000, 800), (Rect{200, 0, 600, 800}));
}

TEST_F(DrawingTest, RenderersShareADrawCallUntilOneTakesItsOwnMaterial)
{
    Material shared(Shader::Get("Unlit"));
    std::vector<Handle<SpriteRenderer>> squares;
    for (int index = 0; index < 5; ++index)
        squares.emplace_back(AddSquare(Color::red))->SetSharedMaterial(shared);
    EXPECT_EQ(Graphics::CountDrawCalls().drawCalls, 1);

    // `GetMaterial` gives this renderer a material of its own, so the shared one stays white. The
    // other four still go in one call although the changed square sits in the middle of them,
    // which makes two calls and not three.
    squares[2]->GetMaterial().SetColor(Color::blue);
    EXPECT_EQ(shared.GetColor(), Color::white);
    EXPECT_EQ(Graphics::CountDrawCalls().drawCalls, 2);

    squares[2]->GetObject().SetLayer(5);
    // The square with its own material is now on a layer the camera leaves out, and its call goes
    // with it.
    camera->cullingMask = LayerMask::OfLayer(Layers::defaultLayer);
    EXPECT_EQ(Graphics::CountDrawCalls().drawCalls, 1);
}

TEST_F(DrawingTest, AMeshFollowsItsBonesAndIsSkippedOutOfSight)
{
    Mesh mesh({std::vector<Vertex>(3), {0, 1, 2}, {"hand"}});
    const auto renderer = Spawn<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    EXPECT_EQ(Graphics::CountDrawCalls().triangles, 1);

    const auto skeleton = SceneObject::Create("skeleton");
    SceneObject::Create("hand", skeleton->GetTransform())->GetTransform().SetPosition({50, 0, 0});
    // Finds the mesh's bone by its name under the new root. The bounds move with it to x = 50, far
    // outside the view, so the triangle is no longer counted.
    renderer->Rebind(skeleton->GetTransform());
    EXPECT_EQ(renderer->GetBounds().center, (Vector3{50, 0, 0}));
    EXPECT_EQ(Graphics::CountDrawCalls().triangles, 0);
    // Three vertices allow the indices 0 to 2, so the 3 must be refused.
    EXPECT_THROW(mesh.SetGeometry({std::vector<Vertex>(3), {0, 1, 3}, {}}), ArgumentError);
}

TEST_F(DrawingTest, AHigherOrderCoversNearerSolidsAndStaysInsideItsClip)
{
    const Window window({.width = 30, .height = 40, .offscreen = true});
    Material solid(Shader::Get("Unlit"));
    AddSquare(Color::red, -5)->SetSharedMaterial(solid);
    const auto far = AddSquare(Color::green, 5);
    far->SetSharedMaterial(solid);
    // Without an order depth decides: the red square is 5 from the camera and the green one 15, so
    // red shows although green was added later.
    EXPECT_EQ(Graphics::Capture().At(15, 35), Color32(Color::red));

    // The clip counts its rows from the opposite edge to the picture's: row 35 of the picture is
    // 39 - 35 = 4 in the clip and inside it, while row 5 is 34 and outside.
    far->GetObject().AddComponent<FixedGroup>()->place = {.order = 1, .clip = Rect{0, 0, 30, 20}};
    const Image picture = Graphics::Capture();
    EXPECT_EQ(picture.At(15, 35), Color32(Color::green));
    EXPECT_EQ(picture.At(15, 5), Color32(Color::red));
}

TEST_F(DrawingTest, EveryShaderCompilesAndTexturesStandUpright)
{
    const Window window({.width = 30, .height = 40, .offscreen = true});
    const auto square = AddSquare(Color::white);
    for (const Shader& shader : Shader::All())
    {
        square->GetMaterial().SetShader(shader);
        // Drawing is what puts the shader to use, so a failure to compile shows here, with the
        // shader's name.
        EXPECT_NO_THROW(Graphics::DrawAndWait()) << shader.name;
    }

    Image stripes(1, 2, Color::blue);
    stripes.At(0, 0) = Color::red;
    Texture texture;
    texture.Unpack(Texture::Pack(stripes, {}));
    // Drops the material that the loop left with the last shader, which would otherwise decide how
    // the texture looks.
    square->SetSharedMaterial({});
    square->texture = texture;
    // Exactly the height of the view, so each of the two stripes covers 20 rows of pixels.
    square->size = {2, 2};
    EXPECT_EQ(Graphics::Capture().At(15, 1), Color32(Color::red));
}

TEST_F(DrawingTest, TheDeviceDescriptionNamesTheGraphicsDeviceOnceItDraws)
{
    const Window window({.width = 30, .height = 40, .offscreen = true});
    AddSquare(Color::white);
    // The description is read only after a draw, since the device's name is expected from then on.
    Graphics::DrawAndWait();
    const GraphicsDeviceInfo& graphics = DeviceInfo::Graphics();
    EXPECT_NE(graphics.name, "None");
    EXPECT_FALSE(graphics.name.empty());
    EXPECT_GE(graphics.shaderLevel, 30);
}

TEST_F(DrawingTest, APackedTextureLetsItsPixelsGoOnceDrawnAndDrawsAgainInANewWindow)
{
    Image stripes(1, 2, Color::blue);
    stripes.At(0, 0) = Color::red;
    Texture texture;
    texture.Unpack(Texture::Pack(stripes, {}));
    const auto square = AddSquare(Color::white);
    square->texture = texture;
    square->size = {2, 2};
    for (int window = 0; window < 2; ++window)
    {
        // Closes at the end of each pass, so the second window starts without the texture on its
        // device and needs the pixels again after the first had let them go.
        const Window shown({.width = 30, .height = 40, .offscreen = true});
        EXPECT_EQ(Graphics::Capture().At(15, 1), Color32(Color::red)) << window;
        EXPECT_EQ(Graphics::Capture().At(15, 39), Color32(Color::blue)) << window;
        EXPECT_EQ(texture.Width(), 1);
        EXPECT_EQ(texture.Height(), 2);
    }
    // No window is open here, so the pixels have to come back from the packed form alone.
    EXPECT_EQ(texture.Pixels().At(0, 0), Color32(Color::red));

    // Edited pixels have no packed form to come back from, so they stay.
    texture.EditPixels().At(0, 0) = Color::green;
    const Window shown({.width = 30, .height = 40, .offscreen = true});
    EXPECT_EQ(Graphics::Capture().At(15, 1), Color32(Color::green));
    EXPECT_EQ(texture.Pixels().At(0, 0), Color32(Color::green));

    // Pixels of another size, or with a mip chain, take new storage on the device.
    texture.EditPixels() = Image(4, 4, Color::yellow);
    texture.SetSampling({.mipmaps = true});
    EXPECT_EQ(Graphics::Capture().At(15, 1), Color32(Color::yellow));
}

TEST_F(DrawingTest, APackedMeshLetsItsVerticesGoOnceDrawnAndDrawsAgainInANewWindow)
{
    // More vertices than are merged into the shared triangles, so that the device holds the mesh itself.
    Mesh::Geometry square{std::vector<Vertex>(404), {quadIndices.begin(), quadIndices.end()}, {}};
    // The vertices repeat these four corners in turn, so number 402 is corner 402 % 4 = 2, which
    // the check of the unpacked vertices relies on.
    const std::array<Vector3, 4> corners{{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}}};
    for (std::size_t index = 0; index < square.vertices.size(); ++index)
    {
        square.vertices[index].position = corners[index % 4];
        square.vertices[index].color = Color::red;
    }
    Mesh mesh;
    mesh.Unpack(square.Pack());
    Material unlit(Shader::Get("Unlit"));
    const auto renderer = Spawn<MeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterial(unlit);
    for (int window = 0; window < 2; ++window)
    {
        const Window shown({.width = 30, .height = 40, .offscreen = true});
        EXPECT_EQ(Graphics::Capture().At(15, 20), Color32(Color::red)) << window;
        // Only the indices make triangles: six of them give two, however many vertices lie unused.
        EXPECT_EQ(Graphics::CountDrawCalls().triangles, 2) << window;
        // The count has to stay known after the vertices themselves have been let go.
        EXPECT_EQ(mesh.VertexCount(), 404);
    }
    ASSERT_EQ(mesh.Vertices().size(), 404);
    EXPECT_EQ(mesh.Vertices()[402].position, corners[2]);
    EXPECT_EQ(mesh.Indices(), square.indices);

    // A mesh given its geometry has no packed form to come back from, so it keeps it.
    for (Vertex& vertex : square.vertices)
        vertex.color = Color::green;
    // Replaces the packed red geometry, so green in the next window shows that the old form was
    // not unpacked again.
    mesh.SetGeometry(square);
    const Window shown({.width = 30, .height = 40, .offscreen = true});
    EXPECT_EQ(Graphics::Capture().At(15, 20), Color32(Color::green));
    ASSERT_EQ(mesh.Vertices().size(), 404);
    EXPECT_EQ(mesh.Vertices()[0].color, Color32(Color::green));
}

} // namespace
} // namespace engine
