#pragma once

#include "engine/core/Matrix4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

namespace engine
{

class Camera;
class Material;
class Texture;

/// Where a draw stands among the others of its camera.
struct DrawPlace
{
    /// A higher order is drawn later and in front, whatever its depth. Within an order, queue and distance decide.
    int order = 0;
    /// Only this part of the camera's target is drawn to, in pixels from the bottom left.
    std::optional<Rect> clip{};
    /// Multiplies the colour. Solid things fade too when its alpha is below 1.
    Color tint{1, 1, 1, 1};
};

/// How something is drawn. What it points to must last until the frame is drawn.
struct DrawStyle
{
    const Material* material = nullptr;
    /// Used where there is no material; the interface shader where there is neither.
    const Shader* shader = nullptr;
    /// Takes the place of the material's texture. Plain white where there is neither.
    const Texture* texture = nullptr;
};

/// What one camera draws in one frame: filled by the renderers, then sorted and merged into as few draw calls as
/// their order allows. It needs no graphics device.
class DrawList
{
public:
    /// One draw call: a mesh with its matrices, or a range of the list's own world-space triangles.
    struct Batch
    {
        const Material* material = nullptr;
        const Shader* shader = nullptr;
        const Texture* texture = nullptr;
        DrawPlace place;
        const Mesh* mesh = nullptr;
        /// The range in Matrices() for a mesh, in Indices() otherwise.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// Asks every visible renderer on the camera's layers to draw, adds the debug lines, sorts and merges.
    void Collect(const Camera& viewer);

    const Camera& GetCamera() const { return *camera; }

    /// The place of what is added next. It is set for each renderer, from its DrawGroup, before its Draw.
    DrawPlace place;

    /// Adds triangles given in world space. They are copied.
    void AddTriangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// The same for runs of four corners: bottom left, top left, top right, bottom right.
    void AddQuads(const DrawStyle& style, std::span<const Vertex> corners);
    /// Adds a mesh with one local-to-world matrix, or one for each of its bones.
    void AddMesh(const DrawStyle& style, const Mesh& mesh, std::span<const Matrix4> localToWorld);

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Matrix4>& Matrices() const { return matrices; }

private:
    struct Item
    {
        Batch batch;
        int queue = 0;
        /// Sorts the items of one order and queue; equal ones stay as they were added.
        float rank = 0;
    };

    Item& AddItem(const DrawStyle& style, Vector3 position);
    float RankOf(const Batch& batch, Vector3 position);
    void AddLoose(const DrawStyle& style, std::size_t firstVertex, std::size_t firstIndex);
    void AddAsTriangles(const DrawStyle& style, const Mesh& mesh, const Matrix4& localToWorld);
    bool IsInSight(const Bounds& bounds) const;
    void SortAndMerge();

    const Camera* camera = nullptr;
    Vector3 eye;
    Vector3 forward;
    Matrix4 worldToClip;
    std::vector<Item> items;
    std::vector<std::uint32_t> unsortedIndices;
    /// The styles of this frame in the order of first use, which groups draws without depending on addresses.
    std::vector<DrawStyle> styles;

    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Matrix4> matrices;
};

/// Implemented by a component that gives every renderer at or below its object a place: that is how models and
/// particles take their turn among widgets and are clipped with them. The nearest group above a renderer holds.
class DrawGroup
{
public:
    /// Nothing to hide the group.
    virtual std::optional<DrawPlace> PlaceOfGroup(const Camera& camera) = 0;

protected:
    ~DrawGroup() = default;
};

} // namespace engine
