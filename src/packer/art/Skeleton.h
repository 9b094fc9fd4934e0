#pragma once

#include "engine/core/Math.h"
#include "packer/source/Node.h"

namespace packer
{

/// The bones of a model, each after its parent. They rest unturned and unscaled.
class Skeleton
{
public:
    struct Bone
    {
        std::string name;
        /// Empty for a bone at the top.
        std::string parent;
        /// In the model's space.
        engine::Vector3 position;
    };

    explicit Skeleton(const Node& model);

    const std::vector<Bone>& Bones() const { return bones; }
    /// The bone that a node names, with or without the prefix "bone_".
    const Bone& Named(const Node& name) const;
    /// The bone on the other side for a name that ends in _L or _R, otherwise the bone itself.
    const Bone& Opposite(const Bone& bone) const;
    bool IsAtOrBelow(const Bone& bone, const Bone& ancestor) const;

    /// The bones below `top`, or all of them, as the children of a template object; none below `end`.
    Json ChildrenOf(const Bone* top, const Bone* end = nullptr) const;

private:
    const Bone* Find(std::string_view name) const;

    std::vector<Bone> bones;
};

} // namespace packer
