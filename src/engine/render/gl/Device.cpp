/*
 * Draws the active cameras: those with a target texture first, so that the others can show the
 * results, then the rest into a target of the screen's size, which DrawToWindow copies to the
 * window. For each camera the shared draw list is collected, its loose triangles are uploaded and
 * its batches are drawn in turn. The GL copies of meshes and textures sit in slots of the assets
 * themselves; they are made when a batch first needs them, and again when their context has gone.
 */
#include "engine/render/gl/Device.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine
{
namespace
{

constexpr Color letterboxColor = Color::FromRgb(0x0C0A20);

// Searches the driver's text for the names of well-known renderers that run on the CPU.
// SmoothsEveryFrame rests on the answer.
bool IsSoftwareRenderer()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

// GL reports no memory size or device number; the name and the shading language are what it tells.
GraphicsDeviceInfo DescribeGraphics()
{
    GraphicsDeviceInfo graphics;
    graphics.name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    // Words may precede the number, so its first dot is looked for: "OpenGL ES GLSL ES 3.00" gives
    // 3 * 10 + 0 = 30. Without a digit on both sides of that dot, shaderLevel stays as it was.
    const size_t dot = version.find('.');
    if (dot != version.npos && dot > 0 && dot + 1 < version.size() && std::isdigit(version[dot - 1]) &&
        std::isdigit(version[dot + 1]))
        graphics.shaderLevel = (version[dot - 1] - '0') * 10 + (version[dot + 1] - '0');
    return graphics;
}

// Gives the slot's copy, made from the arguments if there is none or its context has gone. A new
// copy is empty, so the slot is marked outdated for the caller to fill. The last cast is
// unchecked: a slot has to be asked for with the same Copy each time.
template <class Copy, class... Arguments>
Copy& CopyIn(DeviceSlot& slot, Arguments... arguments)
{
    if (!slot.copy || !static_cast<GlObject&>(*slot.copy).IsAlive())
    {
        slot.copy = std::make_unique<Copy>(arguments...);
        slot.outdated = true;
    }
    return static_cast<Copy&>(*slot.copy);
}

GlTarget& TargetOf(const RenderTexture& texture)
{
    // The size counts only when the target is made; a later call returns the target as it is.
    return CopyIn<GlTarget>(texture.Device(), texture.Width(), texture.Height(), true);
}

GlGeometry& GeometryOf(const Mesh& mesh)
{
    auto& geometry = CopyIn<GlGeometry>(mesh.Device());
    // Clearing the flag makes the upload happen once. The mesh may release its geometry only after
    // that, and its IndexCount has to outlast the release, since DrawBatch asks for it afterwards.
    if (std::exchange(mesh.Device().outdated, false))
    {
        geometry.Upload(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
        mesh.ReleaseGeometry();
    }
    return geometry;
}

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

void Wipe(GLbitfield buffers, Color color)
{
    // glClear obeys the depth mask, which a batch that is not opaque leaves off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

// Sets the whole state for each batch, so nothing carries over from the one before. Shaders that
// are not opaque write no depth and show both sides of a triangle.
void SetDrawState(const Shader& shader, const DrawPlace& place)
{
    const bool solid = shader.blend == Shader::Blend::Opaque;
    Switch(GL_DEPTH_TEST, shader.testsDepth);
    glDepthMask(solid);
    Switch(GL_CULL_FACE, solid);
    // An opaque shader blends too once its tint is see-through, though it still writes depth.
    Switch(GL_BLEND, !solid || place.tint.a < 1);
    // Additive light leaves the target's alpha alone. Otherwise coverage adds up: alpha 0.5 over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (shader.blend == Shader::Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_SCISSOR_TEST, place.clip.has_value());
    if (!place.clip)
        return;
    // The edges are rounded, not the size, so clips that touch still share an edge: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. A negative size would be a GL error, hence the floor of 0.
    const int left = Math::RoundToInt(place.clip->x), bottom = Math::RoundToInt(place.clip->y);
    glScissor(left, bottom, std::max(Math::RoundToInt(place.clip->XMax()) - left, 0),
              std::max(Math::RoundToInt(place.clip->YMax()) - bottom, 0));
}

// The sign of the determinant tells: a scale of (-1, 1, 1) gives the cross product (0, 0, -1) and
// the dot product -1, so the winding of the triangles is reversed.
bool Mirrors(const Matrix4& matrix)
{
    return Vector3::Dot(Vector3::Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
}

/// Outlines are measured in pixels of this height, so that the screen looks the same at any resolution.
float NominalHeightOf(const Camera& camera)
{
    return camera.targetTexture ? camera.PixelSize().y : 1280;
}

/// The orders that use the depth buffer, lowest first.
std::vector<int> OrdersWithDepth(const DrawList& list)
{
    // Comparing with the last entry alone is enough only while batches come sorted by order; the
    // binary search in UseDepthSlice needs that too.
    std::vector<int> orders;
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.shader->testsDepth && (orders.empty() || orders.back() != batch.place.order))
            orders.push_back(batch.place.order);
    return orders;
}

/// Each order gets a slice of the depth range in front of those before it, which spares wiping the buffer between them.
void UseDepthSlice(const std::vector<int>& orders, int order)
{
    // With orders 0, 5 and 9, order 5 has one behind it and gets the range from 1/3 to 2/3; order
    // 0 gets 2/3 to 1. The count is not zero here, since a batch that tests depth has put its own
    // order in the list.
    const auto count = static_cast<float>(orders.size());
    const auto behind = static_cast<float>(std::ranges::lower_bound(orders, order) - orders.begin());
    glDepthRangef(1 - (behind + 1) / count, 1 - behind / count);
}

} // namespace

// The context has to be current already, because the members create GL objects before the body
// runs.
Device::Device() : isSoftware(IsSoftwareRenderer())
{
    DeviceInfo::SetGraphics(DescribeGraphics());
    white.Upload(Image(1, 1, Color::white), false, false);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device()
{
    // Runs before the members are destroyed, so that they, and copies still held by assets, find
    // their context gone and make no GL calls.
    GlObject::AbandonAll();
}

const GlTarget& Device::DrawScreen(bool smooth)
{
    const std::vector<Camera*> cameras = Camera::Active();
    for (const Camera* camera : cameras)
        if (camera->targetTexture)
            DrawToTexture(*camera);

    std::optional<GlTarget>& screen = screens[smooth];
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height())
        screen.emplace(Screen::Width(), Screen::Height(), smooth);
    screen->BeginDrawing();
    Wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, letterboxColor);
    for (const Camera* camera : cameras)
        if (!camera->targetTexture)
            DrawCamera(*camera);
    screen->EndDrawing();
    return *screen;
}

const GlTarget& Device::DrawToTexture(const Camera& camera)
{
    const GlTarget& target = TargetOf(*camera.targetTexture);
    target.BeginDrawing();
    DrawCamera(camera);
    target.EndDrawing();
    return target;
}

void Device::DrawToWindow(Rect picture)
{
    const GlTarget& screen = DrawScreen(SmoothsEveryFrame());
    const int left = static_cast<int>(picture.x);
    // DrawScreen has left its result bound for reading, so just the drawing side turns to the
    // window. Of the picture, only x is used: the screen is copied pixel for pixel, from the
    // window's bottom edge up.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Wipe(GL_COLOR_BUFFER_BIT, letterboxColor);
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), left, 0, left + screen.Width(), screen.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::DrawCamera(const Camera& camera)
{
    list.Collect(camera);
    if (camera.clear != Camera::Clear::Nothing)
        Wipe(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0),
             camera.backgroundColor);

    // One buffer serves the loose triangles of the whole list, and batches draw ranges of it. The
    // next camera replaces it.
    looseTriangles.Upload(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
    const Matrix4 view = camera.ViewMatrix(), projection = camera.ProjectionMatrix();
    const std::vector<int> orders = OrdersWithDepth(list);
    for (const DrawList::Batch& batch : list.Batches())
    {
        if (batch.shader->testsDepth)
            UseDepthSlice(orders, batch.place.order);
        DrawBatch(batch, view, projection);
    }
    // The last batch may have left clipping on, which would also cut the next clear and the copies
    // between framebuffers.
    glDisable(GL_SCISSOR_TEST);
}

const GlProgram& Device::Program(const Shader& shader)
{
    // Keyed by address, so a shader must stay where it is while the device lives. A shader that
    // fails to build throws from here and leaves no entry.
    return programs.try_emplace(&shader, shader).first->second;
}

void Device::DrawBatch(const DrawList::Batch& batch, const Matrix4& view, const Matrix4& projection)
{
    static const Matrix4 identity;
    // With a mesh, first and count pick matrices, which are sent as its bones; without one, they
    // are a range of loose indices, and the identity is the single bone.
    const Matrix4& firstMatrix = batch.mesh ? list.Matrices()[batch.first] : identity;
    const Color tint = batch.place.tint, ambient = Lighting::Ambient();

    const GlProgram& program = Program(*batch.shader);
    program.Use();
    program.SetProperties(batch.material);
    glUniformMatrix4fv(program.view, 1, GL_FALSE, view.values.data());
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection.values.data());
    glUniformMatrix4fv(program.bones, batch.mesh ? static_cast<GLsizei>(batch.count) : 1, GL_FALSE,
                       firstMatrix.values.data());
    glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
    glUniform3f(program.ambient, ambient.r, ambient.g, ambient.b);
    glUniform1f(program.nominalHeight, NominalHeightOf(list.GetCamera()));
    glUniform1f(program.flipTexture, BindTexture(batch.texture));
    SetDrawState(*batch.shader, batch.place);
    // Clockwise is the front until a matrix mirrors. Only the first bone is asked, so the bones of
    // one mesh have to agree in this.
    glFrontFace(Mirrors(firstMatrix) ? GL_CCW : GL_CW);

    if (batch.mesh)
        GeometryOf(*batch.mesh).Draw(0, batch.mesh->IndexCount());
    else
        looseTriangles.Draw(batch.first, batch.count);
}

bool Device::BindTexture(const Texture* texture)
{
    // A missing or empty texture becomes one white pixel, which leaves a colour multiplied by it
    // unchanged.
    if (!texture || texture->Width() == 0)
    {
        white.Bind();
        return false;
    }
    // What GL has drawn has its rows from the bottom and needs no flip, unlike an uploaded image.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(texture))
    {
        TargetOf(*drawn).Bind();
        return false;
    }
    auto& copy = CopyIn<GlTexture>(texture->Device());
    if (std::exchange(texture->Device().outdated, false))
    {
        copy.Upload(texture->Pixels(), texture->GetSampling().repeat, texture->GetSampling().mipmaps);
        texture->ReleasePixels();
    }
    copy.Bind();
    return true;
}

} // namespace engine
