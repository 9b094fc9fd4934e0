/*
 * Reads a model's bones into a flat list and answers questions about the tree that they form.
 * Parents are kept as names, so going up the tree means looking a name up again, and going down
 * means scanning the whole list.
 */
#include "packer/art/Skeleton.h"

#include "packer/art/Values.h"

namespace packer
{

using namespace engine;

Skeleton::Skeleton(const Node& model)
{
    const auto origin = ValueOf<Vector3>(model["origin"]);
    for (const Node& bone : model["bones"].Items())
    {
        bone.AllowOnly({"parent", "at"});
        // Named searches the bones read so far, so a parent listed after its child fails here.
        // "at" counts from the model's origin, not from the parent.
        bones.push_back(
            {bone.Key(), bone.Has("parent") ? Named(bone["parent"]).name : "", origin + ValueOf<Vector3>(bone["at"])});
    }
}

const Skeleton::Bone& Skeleton::Named(const Node& name) const
{
    // The exact name wins: "arm" finds a bone "arm" before "bone_arm".
    for (const char* prefix : {"", "bone_"})
        if (const Bone* bone = Find(prefix + name.AsText()))
            return *bone;
    name.Fail(fmt::format("there is no bone '{}'", name.AsText()));
}

const Skeleton::Bone& Skeleton::Opposite(const Bone& bone) const
{
    std::string name = bone.name;
    if (name.ends_with("_L") || name.ends_with("_R"))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    const Bone* opposite = Find(name);
    return opposite ? *opposite : bone;
}

bool Skeleton::IsAtOrBelow(const Bone& bone, const Bone& ancestor) const
{
    // Bones are compared by address, so both must come from this skeleton's own list.
    return &bone == &ancestor || (!bone.parent.empty() && IsAtOrBelow(*Find(bone.parent), ancestor));
}

Json Skeleton::ChildrenOf(const Bone* top, const Bone* end) const
{
    Json children = Json::Array{};
    // Without the test of `top`, two nulls would match and the whole tree would come out empty.
    if (top && top == end)
        return children;
    for (const Bone& bone : bones)
    {
        if (bone.parent != (top ? top->name : ""))
            continue;
        // Bones have no turn or scale, so subtraction is enough: a parent at height 1 and a child
        // at 3 give an offset of 2.
        const Vector3 offset = bone.position - (top ? top->position : Vector3::zero);
        const Json object =
            Json::Object{{"position", Json::Array{offset.x, offset.y, offset.z}}, {"children", ChildrenOf(&bone, end)}};
        children.Append(Json::Object{{bone.name, object}});
    }
    return children;
}

const Skeleton::Bone* Skeleton::Find(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

} // namespace packer
