/*
 * Indexes the skeleton's bones by name, then builds the mesh's bone list from boneNames and hands
 * it over in one call.
 */
#include "game/fx/animation/SkeletonMapper.h"

namespace glimmets
{

REGISTER_TYPE(SkeletonMapper, Component);

void SkeletonMapper::Describe(Type<SkeletonMapper>& type)
{
    type.Field("RootBoneName", &SkeletonMapper::rootBoneName);
    type.Field("BoneNames", &SkeletonMapper::boneNames);
}

void SkeletonMapper::MapSkeletonBonesToSkinnedMesh(SkinnedMeshRenderer& skinnedMesh,
                                                   const std::vector<Handle<Transform>>& skeletonBones) const
{
    std::map<std::string, Handle<Transform>> bonesByName;
    for (const auto& bone : skeletonBones)
    {
        // A second bone with the same name would make the lookup ambiguous, so it is refused.
        if (!bonesByName.emplace(bone->Name(), bone).second)
            throw ArgumentError(fmt::format("The skeleton has two bones named '{}'", bone->Name()));
        // When no bone has this name, the mesh keeps the root it had.
        if (bone->Name() == rootBoneName)
            skinnedMesh.rootBone = bone;
    }
    // The result follows boneNames and not the skeleton: if the names are hip, knee, then hip is
    // index 0 wherever the skeleton lists it.
    std::vector<Handle<Transform>> bones;
    for (const std::string& name : boneNames)
    {
        const auto found = bonesByName.find(name);
        if (found == bonesByName.end())
            throw KeyNotFoundError(fmt::format("The skeleton has no bone '{}' for {}", name, GetObject().Path()));
        bones.push_back(found->second);
    }
    skinnedMesh.SetBones(std::move(bones));
}

} // namespace glimmets
