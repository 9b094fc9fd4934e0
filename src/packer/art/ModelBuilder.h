#pragma once

#include "engine/render/Mesh.h"
#include "packer/art/Skeleton.h"
#include "packer/art/Solid.h"

namespace packer
{

/// Places, paints and outlines the shapes of a model, and merges them into meshes. docs/content.md has the keys.
class ModelBuilder
{
public:
    ModelBuilder(const Node& model, const Skeleton& skeleton, float detail);

    /// One mesh of what these bones carry; of everything, for a model without bones.
    engine::Mesh::Geometry Merge(const std::vector<const Skeleton::Bone*>& bones) const;

private:
    struct Paint
    {
        engine::Color bottom;
        engine::Color top;
        engine::PaletteSlot slot = engine::PaletteSlot::None;
    };

    /// What a group hands down to its shapes.
    struct Context
    {
        engine::Matrix4 toModel;
        const Skeleton::Bone* bone = nullptr;
        bool mirrored = false;
        Paint paint;
        Vector2 shade{1, 1};
        float gloss = 0;
        float glow = 0;
        float outline = 0;
        bool flat = false;
        float detail = 1;
    };

    struct Piece
    {
        const Skeleton::Bone* bone;
        engine::Mesh::Geometry surface;
        engine::Mesh::Geometry outline;
    };

    void AddEntry(const Node& entry, const Context& outer);
    void AddCopy(const Node& entry, Context context, const engine::Matrix4& copy);
    void Inherit(const Node& entry, Context& context) const;
    Paint PaintOf(const Node& color) const;
    void AddPiece(const Solid& solid, const Context& context);

    const Node& model;
    const Skeleton& skeleton;
    std::vector<Piece> pieces;
};

} // namespace packer
