#pragma once

#include "engine/core/Matrix4.h"
#include "engine/core/Object.h"
#include "engine/io/PackedBytes.h"
#include "engine/render/DeviceCopy.h"
#include "engine/render/Image.h"

namespace engine
{

/// Which of a material's palette colours multiplies a vertex's own.
enum class PaletteSlot : std::uint8_t
{
    None,
    Primary,
    Secondary,
    Accent
};

struct Vertex
{
    Vector3 position;
    Vector2 uv;
    Color32 color;
    Vector3 normal{0, 1, 0};
    /// The one bone that carries the vertex, as an index into the mesh's bones.
    std::uint8_t bone = 0;
    PaletteSlot palette = PaletteSlot::None;
    /// For the toon shaders: 0 is matt, 127 fully glossy, and from there to 255 the surface glows.
    std::uint8_t finish = 0;
    /// Above 0 the vertex belongs to an outline of this many thousandths of a unit.
    std::uint8_t outline = 0;
};

/// Triangles, clockwise seen from the front. A mesh with bones holds each vertex in the space of its bone. One read
/// from its packed form keeps only that, or with a reader not even that, unpacks its vertices and indices when they
/// are asked for, and lets them go once the device holds them.
class Mesh : public Asset
{
public:
    static constexpr int maxBones = 24;

    struct Geometry
    {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<std::string> bones;

        Bytes Pack() const;
        /// Throws FormatError for damaged data.
        static Geometry Unpack(ByteView packed);
    };

    Mesh() = default;
    explicit Mesh(Geometry geometry);

    /// Throws ArgumentError for an index or a bone that does not exist.
    void SetGeometry(Geometry value);
    void Clear() { SetGeometry({}); }
    /// Takes the packed form of Geometry; throws as SetGeometry and Geometry::Unpack do. With a reader that answers
    /// the same bytes again, the mesh keeps no copy of them.
    void Unpack(ByteView packed, PackedBytes::Reader reader = {});

    const std::vector<Vertex>& Vertices() const { return Unpacked().vertices; }
    const std::vector<std::uint32_t>& Indices() const { return Unpacked().indices; }
    const std::vector<std::string>& Bones() const { return geometry.bones; }
    /// These two never unpack.
    std::size_t VertexCount() const { return vertexCount; }
    std::size_t IndexCount() const { return indexCount; }
    /// Frees the vertices and indices of a packed mesh, which the device has copied.
    void ReleaseGeometry() const;

    /// How many matrices place the mesh: one for each bone, or just one.
    std::size_t MatrixCount() const { return boneBounds.size(); }
    /// A box round the mesh as those matrices place it.
    Bounds PlacedBounds(std::span<const Matrix4> matrices) const;

    DeviceSlot& Device() const { return device; }

private:
    const Geometry& Unpacked() const;

    mutable Geometry geometry;
    /// The packed form, while the geometry is as it gives it.
    PackedBytes packed;
    mutable bool released = false;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    std::vector<std::optional<Bounds>> boneBounds{1};
    mutable DeviceSlot device;
};

/// Two triangles over four corners given as bottom left, top left, top right, bottom right.
inline constexpr std::array<std::uint32_t, 6> quadIndices{0, 1, 2, 2, 3, 0};

} // namespace engine
