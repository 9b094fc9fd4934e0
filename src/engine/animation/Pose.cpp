/*
 * Blends clips in two phases: Add collects weighted samples in channels, and Apply writes them to
 * the objects. The first Add of a clip resolves its tracks to channels and remembers them, so
 * later calls skip the search. Clips that drive the same property of the same object share one
 * channel, which is where their weights meet.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Channel.h"
#include "engine/scene/Transform.h"

namespace engine
{
namespace
{

// Each name of the path is searched at any depth below the one before it.
Handle<SceneObject> FindTarget(SceneObject& root, const std::string& path)
{
    Handle<SceneObject> object = root;
    // An empty path yields the root itself, and a name that is not found leaves the handle null
    // for the rest of the loop.
    for (const auto& name : std::filesystem::path(path))
        if (object)
            object = object->FindDescendant(name.string());
    return object;
}

} // namespace

Pose::Pose(Undriven undriven) : undriven(undriven) {}

// Defined here because the header only declares Channel, and destroying the channels needs the
// complete type.
Pose::~Pose() = default;

void Pose::Add(SceneObject& root, const AnimationClip& clip, float progress, float weight)
{
    if (weight <= 0)
        return;
    const Binding& binding = Bind(root, clip);
    for (size_t i = 0; i < binding.channels.size(); ++i)
        if (Channel* channel = binding.channels[i])
            channel->Add(clip.tracks[i], progress, weight);
}

void Pose::Apply()
{
    // A track may activate an object whose hooks play clips, and so add channels.
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i]->Apply(undriven == Undriven::Restore);
}

void Pose::Rebind()
{
    // The channels stay, so tracks that resolve to the same objects find them again through
    // Serves.
    bindings.clear();
}

const Pose::Binding& Pose::Bind(SceneObject& root, const AnimationClip& clip)
{
    // The clip alone is the key, not the root, so a pose belongs to one root until Rebind is
    // called.
    for (const Binding& binding : bindings)
        if (binding.clip.Get() == &clip)
            return binding;
    Binding binding{clip, {}};
    // Missing channels are stored as null to keep the indices equal to those of clip.tracks, which
    // Add relies on.
    for (const Track& track : clip.tracks)
        binding.channels.push_back(FindChannel(root, track));
    // The reference holds until another clip is bound, since that may move the vector's elements.
    return bindings.emplace_back(std::move(binding));
}

Channel* Pose::FindChannel(SceneObject& root, const Track& track)
{
    const Handle<SceneObject> object = FindTarget(root, track.target);
    if (!object)
        return nullptr;
    for (const auto& channel : channels)
        if (channel->Serves(*object, track))
            return channel.get();
    auto created = Channel::Create(*object, track);
    return created ? channels.emplace_back(std::move(created)).get() : nullptr;
}

} // namespace engine
