// Packs clips and animators. Both keep the form in which they are written; the engine's own readers check that form,
// and these steps add the checks that need every class of the game.
#include "engine/animation/Animator.h"
#include "engine/animation/Channel.h"
#include "packer/PackStep.h"

namespace packer
{
namespace
{

using namespace engine;

// The registry is read and filtered on the first call only, so a class registered after that would
// not be seen.
const std::vector<const TypeInfo*>& ComponentTypes()
{
    static const auto types = [] {
        auto all = TypeRegistry::All();
        std::erase_if(all, [](const TypeInfo* type) { return !type->IsA<Component>(); });
        return all;
    }();
    return types;
}

void CheckTrack(const Track& track, const Node& clip)
{
    // A track without a component class accepts the field on any component; otherwise the class
    // name must match too.
    const auto canDrive = [&](const TypeInfo* type) {
        const auto field = type->FindField(track.field);
        return field && Channel::CanDrive(*field.info) &&
               (track.componentClass.empty() || type->Name() == track.componentClass);
    };
    // Only tracks of kind `Field` are checked. The fault is placed at the track's target in the
    // clip, where an empty target stands under the key `self`.
    if (track.kind == Track::Kind::Field && std::ranges::none_of(ComponentTypes(), canDrive))
        clip.At(track.target.empty() ? "self" : track.target)
            .Fail(fmt::format("no component has a field '{}' that a clip can drive", track.field));
}

void CheckEvent(const ClipEvent& event, const Node& events, PackJob& job)
{
    // A null argument means none. The method must agree: one with a parameter needs an argument,
    // and one without must not get any.
    const bool hasArgument = !event.argument.IsNull();
    const auto takesIt = [&](const TypeInfo* type) {
        const auto method = type->FindMethod(event.method);
        return method && hasArgument == (method->parameter != nullptr);
    };
    if (std::ranges::none_of(ComponentTypes(), takesIt))
        events.Fail(fmt::format("no component has a method '{}' {} an argument", event.method,
                                hasArgument ? "with" : "without"));
    // A text argument with a slash, such as `a/b`, is treated as the id of an asset that the event
    // needs.
    if (event.argument.IsString() && event.argument.AsString().find('/') != std::string::npos)
        job.Require(event.argument.AsString(), events.Where());
}

void CheckClip(const Node& source, PackJob& job)
{
    job.Guard(source.Where(), [&] {
        AnimationClip clip;
        // The engine's reader goes first, since the checks below work on the tracks and events
        // that it fills in.
        clip.Read(source.ToJson());
        for (const Track& track : clip.tracks)
            CheckTrack(track, source);
        for (const ClipEvent& event : clip.events)
            CheckEvent(event, source["events"], job);
    });
}

void PackClip(PackJob& job)
{
    CheckClip(job.Document(), job);
    // What is emitted is the authored document, not the clip that was read to check it.
    job.Emit("clip", job.Document().ToJson().Dump());
}

// Writes each state's clip in place, so that an animator depends on no other asset.
void PrepareLayer(Node& layer, PackJob& job)
{
    // Demands the key, because the result of `Find` below is dereferenced without a test.
    layer.At("states");
    for (Node& state : layer.Find("states")->Items())
    {
        if (Node* clip = state.Find("clip"))
        {
            // A clip given as text is an id and is replaced by the clip itself; one written in
            // place stays. Both then pass the same check.
            if (clip->IsText())
                clip->Assign(job.Expand(*clip, "clip"));
            CheckClip(*clip, job);
        }
        // Each behaviour is created only to let the engine judge its class and fields; the result
        // is dropped.
        for (const Node& behaviour : state["behaviours"].Items())
            job.Guard(behaviour.Where(), [&] { StateBehaviour::Create(behaviour.Key(), behaviour.ToJson()); });
    }
}

void PackAnimator(PackJob& job)
{
    // A copy, since preparing the layers rewrites their clips.
    Node source = job.Document();
    // The animator's root is itself a layer with `states`; the entries of `layers` come on top of
    // it.
    PrepareLayer(source, job);
    if (Node* layers = source.Find("layers"))
        for (Node& layer : layers->Items())
            PrepareLayer(layer, job);
    const Json packed = source.ToJson();
    // Read into a temporary after the clips are in place, so the engine judges exactly what is
    // emitted.
    AnimatorController().Read(packed);
    job.Emit("animator", packed.Dump());
}

const PackStep clipStep{"clip", PackClip};
const PackStep animatorStep{"animator", PackAnimator};

} // namespace
} // namespace packer
