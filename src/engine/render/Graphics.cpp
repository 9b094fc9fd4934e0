/*
 * Passes drawing requests to the current window's device, and counts draw calls from draw lists
 * alone, which need no window.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Device.h"

namespace engine
{
namespace
{

Device& CurrentDevice()
{
    if (!Window::Current())
        throw InvalidOperationError("Nothing can be drawn without a window");
    return Window::Current()->GetDevice();
}

} // namespace

Image Graphics::Capture()
{
    Image image = CurrentDevice().DrawScreen(true).Read();
    // The screen has nothing behind it, so leftover alpha must not make the picture see-through.
    for (Color32& pixel : image.Pixels())
        pixel.a = 255;
    return image;
}

Image Graphics::Capture(const Camera& camera)
{
    Image image = CurrentDevice().DrawToTexture(camera).Read();
    image.Unpremultiply();
    return image;
}

void Graphics::DrawAndWait()
{
    Device& device = CurrentDevice();
    device.DrawScreen(device.SmoothsEveryFrame());
    // Blocks until OpenGL has carried out all commands given so far.
    glFinish();
}

void Graphics::Prepare(const Shader& shader)
{
    if (Window::Current())
        Window::Current()->GetDevice().Program(shader);
}

Graphics::Statistics Graphics::CountDrawCalls()
{
    Statistics statistics;
    // One list serves all cameras, as Collect empties it first.
    DrawList list;
    for (const Camera* camera : Camera::Active())
    {
        list.Collect(*camera);
        for (const DrawList::Batch& batch : list.Batches())
        {
            ++statistics.drawCalls;
            // For a mesh, count is its number of matrices, so the triangles come from its indices.
            // A loose batch of 12 indices counts 4.
            statistics.triangles += static_cast<int>(batch.mesh ? batch.mesh->IndexCount() : batch.count) / 3;
        }
    }
    return statistics;
}

} // namespace engine
