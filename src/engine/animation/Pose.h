#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine
{

class Channel;

// Mixes weighted samples of clips and writes the result to the objects below a root. A track whose object or field
// is missing is passed over, so that one clip serves models with different parts.
class Pose
{
public:
    // What becomes of an absolute property once no clip drives it. Relative ones always return to rest.
    enum class Undriven
    {
        Hold,
        Restore
    };

    explicit Pose(Undriven undriven);
    ~Pose();

    // Adds the clip at `progress`, from 0 to 1, to the mix.
    void Add(SceneObject& root, const AnimationClip& clip, float progress, float weight);
    // Writes the mix and begins an empty one.
    void Apply();
    // Looks for the tracks' objects anew, after parts were added or exchanged.
    void Rebind();

private:
    struct Binding
    {
        Handle<const AnimationClip> clip;
        // For each track; null where its object is missing.
        std::vector<Channel*> channels;
    };

    const Binding& Bind(SceneObject& root, const AnimationClip& clip);
    Channel* FindChannel(SceneObject& root, const Track& track);

    Undriven undriven;
    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<Binding> bindings;
};

} // namespace engine
