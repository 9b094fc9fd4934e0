// Turns an object's `emitters` into children with particle systems and trails, so that an effect is a template like
// any other and can carry components of the game.
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "packer/PackStep.h"

namespace packer
{
namespace
{

constexpr auto textureFolder = "FX/Textures/";
// What an effect may say once for all its emitters.
constexpr std::array sharedSettings{"duration", "looping", "space", "realTime", "playOnAwake"};

Node ExpandEmitter(Node emitter, const Node& shared, const Node& tint)
{
    const Place place = emitter.Where();
    Node object = Node::Map(place);
    if (auto position = emitter.Take("position"))
        object.Set("position", std::move(*position));
    if (Node* texture = emitter.Find("texture"); texture && texture->AsText().find('/') == std::string::npos)
        texture->Assign(Node::Text(textureFolder + texture->AsText(), texture->Where()));
    if (!tint.IsNull() && !emitter.Has("color") && !emitter.Has("palette"))
        emitter.Set("color", tint);

    if (emitter.Take("trail"))
    {
        object.Set("TrailRenderer", std::move(emitter));
        return object;
    }
    Node system = shared;
    Node renderer = Node::Map(place);
    system.SetWhere(place);
    for (const Node& setting : emitter.Items())
    {
        const bool isLook = static_cast<bool>(engine::TypeOf<engine::ParticleRenderer>().FindField(setting.Key()));
        (isLook ? renderer : system).Set(setting.Key(), setting);
    }
    object.Set("ParticleSystem", std::move(system));
    object.Set("ParticleRenderer", std::move(renderer));
    return object;
}

void ExpandEffect(Node& object, PackJob&)
{
    const std::optional<Node> emitters = object.Take("emitters");
    if (!emitters)
        return;
    const Place place = emitters->Where();
    const Node tint = object.Take("tint").value_or(Node());
    Node shared = Node::Map(place);
    for (const char* name : sharedSettings)
        if (auto setting = object.Take(name))
            shared.Set(name, std::move(*setting));

    // It emits nothing, but plays, stops and answers for the whole effect.
    if (!object.Has("ParticleSystem"))
        object.Set("ParticleSystem", shared);
    Node& children = object.Has("children") ? *object.Find("children") : object.Set("children", Node::List(place));
    for (const Node& emitter : emitters->Items())
        children.Append(Node::Map(emitter.Where())).Set(emitter.Key(), ExpandEmitter(emitter, shared, tint));
}

const NodeShorthand effectShorthand{ExpandEffect};

} // namespace
} // namespace packer
