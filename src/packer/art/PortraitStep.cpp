// Draws the `portraits` of a model with the engine itself, so that they look as the model does in the game.
#include "engine/assets/Resources.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Templates.h"
#include "packer/Catalogue.h"
#include "packer/PackStep.h"
#include "packer/art/Values.h"

namespace packer
{
namespace
{

using namespace engine;

/// Raise it when the shaders change how a model looks.
constexpr int lookVersion = 2;

// Stays empty until DrawPortrait finds no current window, and is then kept for the portraits that
// follow.
RunState<std::optional<Window>> studio;

Handle<Camera> SetUpCamera(const Node& view, RenderTexture& target)
{
    view.AllowOnly({"at", "turn", "span", "pixels", "hide"});
    constexpr float distance = 10;
    const auto camera = SceneObject::Create("Portrait camera")->AddComponent<Camera>();
    // The span is the height seen at the distance of `at`: 1.8 from 10 away needs 2 * atan(0.09),
    // about 10.3 degrees.
    camera->fieldOfView = 2 * std::atan(view["span"].FloatOr(1.8f) / 2 / distance) * Math::radToDeg;
    camera->clear = Camera::Clear::Color;
    camera->backgroundColor = Color::clear;
    camera->targetTexture = target;
    Transform& transform = camera->GetTransform();
    transform.SetEulerAngles(ValueOf<Vector3>(view["turn"], {4, 166, 0}));
    // The camera backs away from `at` along its own line of sight, which keeps that point in the
    // centre. The angles must be set first, because Forward depends on them.
    transform.SetPosition(ValueOf<Vector3>(view["at"], {0, 0.72f, 0}) - transform.Forward() * distance);
    return camera;
}

Image DrawPortrait(const std::string& modelPath, const std::string& materialPath, const Node& view)
{
    if (!Window::Current())
        studio->emplace(Window::Options{.offscreen = true});
    const int pixels = view["pixels"].IntOr(256);
    RenderTexture target(pixels, pixels);
    const Handle<Camera> camera = SetUpCamera(view, target);
    const Handle<SceneObject> sitter = Instantiate(Resources::Load<SceneObject>(modelPath));
    const auto renderer = sitter->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Resources::Load<Material>(materialPath));
    // Without a coarse mesh to switch to, the portrait shows the fine one at any size.
    renderer->coarseMesh = nullptr;
    for (const Node& bone : view["hide"].Items())
        Require(sitter->FindDescendant(bone.AsText()), "bone to hide").SetActive(false);

    Image image = Graphics::Capture(*camera);
    // Both objects go at once, so that this model does not stand in the next portrait's picture.
    DestroyImmediate(sitter);
    DestroyImmediate(Handle(camera->GetObject()));
    image.BleedEdges();
    return image;
}

void PackPortraits(PackJob& job, const Catalogue& catalogue)
{
    const Node& view = job.Document()["portraitView"];
    for (const Node& portrait : job.Document()["portraits"].Items())
    {
        const std::string& material = portrait.AsText();
        if (catalogue.Find(material).empty())
            portrait.Fail(fmt::format("there is no material '{}'", material));
        // Names what the picture depends on, so a change to the model, the material or the view
        // draws it again. The fallback values in SetUpCamera and DrawPortrait are not part of
        // `view`; changing one calls for a new lookVersion.
        const std::string inputs = fmt::format("{} {} {} {}", lookVersion, catalogue.DigestOf(job.Path()),
                                               catalogue.DigestOf(material), view.ToJson().Dump());
        const std::string& name = portrait.Key();
        // A leading slash makes the name a full path: "/icons/a" is emitted as "icons/a", while
        // "a" lands below the model's own path.
        job.EmitAt(name.starts_with('/') ? name.substr(1) : job.Path() + "/" + name, "texture", job.Cached(inputs, [&] {
            return std::string(AsText(Texture::Pack(DrawPortrait(job.Path(), material, view), {.mipmaps = true})));
        }));
    }
}

const LateStep step{"model", PackPortraits};

} // namespace
} // namespace packer
