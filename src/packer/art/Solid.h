#pragma once

#include "engine/core/Matrix4.h"

namespace packer
{

using engine::Vector2;
using engine::Vector3;

/// A surface of convex faces that share their corners, each clockwise from outside. It has no normals or colours yet.
class Solid
{
public:
    using Ring = std::vector<Vector3>;
    using Face = std::vector<std::uint32_t>;

    /// Corners that coincide become one, and a face that is left without area is dropped.
    void AddFace(const Ring& corners);
    /// Joins each ring to the next. All have the same number of points.
    void AddSkin(const std::vector<Ring>& rings);
    /// Turns the faces of a closed solid outwards, whichever way they were added.
    void FaceOutwards();

    Solid Transformed(const engine::Matrix4& matrix) const;
    /// Bends the x-y plane round a ball of that radius which touches it from behind.
    void WrapRound(float radius);

    const std::vector<Vector3>& Points() const { return points; }
    const std::vector<Face>& Faces() const { return faces; }
    /// Its length is the face's area.
    Vector3 NormalOf(const Face& face) const;

private:
    std::uint32_t IndexOf(Vector3 point);
    void Flip();

    std::vector<Vector3> points;
    std::vector<Face> faces;
    std::map<std::array<int, 3>, std::uint32_t> indexByPlace;
};

} // namespace packer
