// A 4x4 matrix, stored by columns as OpenGL wants it.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine
{

struct Matrix4
{
    std::array<float, 16> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int column) { return values[static_cast<size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return values[static_cast<size_t>(column * 4 + row)]; }
    Vector3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }
    bool operator==(const Matrix4&) const = default;

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }
    // For affine matrices; ProjectPoint also divides by w.
    Vector3 MultiplyPoint(Vector3 point) const { return MultiplyVector(point) + Column(3); }
    Vector3 ProjectPoint(Vector3 point) const;

    static Matrix4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    // Both look along +z and give OpenGL clip space.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
};

} // namespace engine
