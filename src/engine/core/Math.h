// Scalar, vector and colour maths. Space is left-handed with y up and z forward, and angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

namespace Math
{
inline constexpr float pi = 3.14159265358979f;
// Multiply by this before calling the standard trigonometry or glm, which work in radians.
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp, these are defined when the ends are crossed.
constexpr float Clamp(float value, float min, float max)
{
    // The lower end is tested first: with crossed ends 5 and 3, a value of 4 gives 5 and a value
    // of 6 gives 3. NaN fails both tests and comes back as it is.
    return value < min ? min : value > max ? max : value;
}
constexpr int Clamp(int value, int min, int max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
// A t outside 0..1 runs past the ends: from 10 to 20, 1.5 gives 25.
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t)
{
    // The end is returned directly because a + (b - a) can round away from b: in floats, from 1e8
    // to 1 it comes to 0.
    return t >= 1 ? b : LerpUnclamped(a, b, Clamp01(t));
}
constexpr float InverseLerp(float a, float b, float value)
{
    // Equal ends would divide by zero, so they give 0. Descending ranges work too: 7.5 between 10
    // and 0 gives 0.25.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
// Zero counts as positive.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

// The tolerance is relative, about one part in a million of the larger value. Near zero, compare
// against a fixed limit instead.
bool Approximately(float a, float b);
// A maxDelta below zero moves away from the target.
float MoveTowards(float current, float target, float maxDelta);
// Velocity is both input and output: keep one variable for each smoothed value and pass it again
// at the next step. A smoothTime below 1e-4 is raised to that.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// Wraps into 0..length, also for negative values; a length of 0 gives 0.
float Repeat(float value, float length);
// A triangle wave between 0 and length.
float PingPong(float value, float length);
// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
// Goes the shorter way round. The result may lie outside 0..360, so wrap it with Repeat where that
// matters.
float MoveTowardsAngle(float current, float target, float maxDelta);

// These saturate, and give 0 for NaN. Rounding sends halves to the even neighbour.
int TruncateToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);
} // namespace Math

// A pair of floats without an invariant. Its == is approximate, and the methods defined outside
// the header lean on their Vector3 counterparts.
struct Vector2
{
    float x = 0, y = 0;

    // Declared here and defined below the struct, since a constexpr object of a type can't be made
    // until the type is complete.
    static const Vector2 zero, one, up, down, left, right;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal means closer than 1e-5, whatever the length. This is not transitive, so don't build
    // hashing or ordering on it; vectors holding NaN don't equal even themselves.
    constexpr bool operator==(const Vector2& v) const { return (*this - v).SqrMagnitude() < 1e-10f; }

    // Enough for comparing lengths, against a squared limit, without the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for a vector shorter than 1e-5, as for Vector3.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned, in 0..180 degrees, so it doesn't tell left from right.
    static float Angle(Vector2 a, Vector2 b);
    // Holds t within 0..1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1},
    Vector2::left{-1, 0}, Vector2::right{1, 0};

// Serves as position, direction and scale alike. Methods that need a direction normalize it
// themselves, except where noted.
struct Vector3
{
    float x = 0, y = 0, z = 0;

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // The same fixed tolerance of 1e-5 as Vector2, which is what lets "== zero" recognise a vector
    // too short to normalize.
    constexpr bool operator==(const Vector3& v) const { return (*this - v).SqrMagnitude() < 1e-10f; }
    // Lets code loop over the axes, as SmoothDamp does. Indices other than 0 and 1 all mean z,
    // without a range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero for a vector shorter than 1e-5.
    Vector3 Normalized() const;
    constexpr Vector2 XY() const { return {x, y}; }
    // The view from above: z becomes the y of the result, so XY() of that result is not available
    // and FromXY would not undo it.
    constexpr Vector2 XZ() const { return {x, z}; }
    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
    // The heading around y, in 0..360.
    float Yaw() const;

    static constexpr Vector3 FromXY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments flips the sign. With these axes Cross(up,
    // forward) is right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // The normal must have unit length. For v = (1, -1, 0) and normal up the dot product is -1, so
    // the result is v + up * 2 = (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 v, Vector3 normal) { return v - normal * (2 * Dot(v, normal)); }
    // Unlike Lerp, goes past the ends for t outside 0..1 and may miss b by rounding at t = 1.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Angle(Vector3 a, Vector3 b);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Turns the direction and blends the length, where Lerp cuts straight across.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // The turn is limited in radians here, not in degrees. Direction and length change
    // independently, each by at most its own limit.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
    // The velocity is the caller's to keep between steps, as for Math::SmoothDamp.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
    // Shorter vectors come back unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onto);
    // Removes the part along the normal, which may have any length but zero; a zero normal leaves
    // v as it is.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0},
    Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};

struct Vector4
{
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact, component by component, unlike the == of Vector2 and Vector3.
    bool operator==(const Vector4&) const = default;
};

// A rotation, expected to have unit length: Inverse, ==, Angle and the turning of vectors rely on
// it, and nothing here enforces it. Long chains of products drift through rounding, which
// Normalized corrects.
struct Quaternion
{
    // The default is no rotation, not all zeros.
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion identity;

    // In a * b, b turns first and a second.
    Quaternion operator*(const Quaternion& other) const;
    Vector3 operator*(Vector3 v) const;
    // Puts the new turn on the right, so it acts before the existing one, that is, about the
    // object's own axes.
    Quaternion& operator*=(const Quaternion& other) { return *this = *this * other; }
    // Whether both are the same rotation.
    bool operator==(const Quaternion& other) const;

    // Flipping the vector part is the inverse for a unit quaternion alone; otherwise the result is
    // off by the squared length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    // Each in 0..360.
    Vector3 EulerAngles() const;

    // Turns around z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    // The axis may have any length; one too short to normalize gives identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns forward onto the given direction with up as near as possible to the given up. A zero
    // forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Blends the components and normalizes, so the turning speed varies slightly between the ends;
    // Slerp keeps it even.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Answers the target itself once it is within maxDegrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Near 1 or -1 for the same rotation, as both signs of a quaternion stand for it.
    static float Dot(const Quaternion& a, const Quaternion& b);
    static float Angle(const Quaternion& a, const Quaternion& b);
};

inline constexpr Quaternion Quaternion::identity{};

// Channels run from 0 to 1.
struct Color
{
    // Opaque white by default, so multiplying by a default colour changes nothing.
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow, cyan, magenta;

    // The operators treat alpha like the other channels and don't clamp, so sums can leave 0..1.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Divides by 255 without clamping, so 255 maps to exactly 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    // For 0xFF8000 the shifts give 255, 128 and 0. Bits above the lowest 24 are masked off, and
    // alpha is 1.
    static constexpr Color FromRgb(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> TryParse(std::string_view hex);
    static Color Lerp(Color a, Color b, float t);
};

inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.016f, 1}, Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1};

// Stored as the corner with the smallest coordinates plus a size. The tests below expect width and
// height not to be negative.
struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The low edges belong to the rectangle and the high ones don't: with x = 0 and width 10, 0 is
    // inside and 10 is not. Rectangles side by side thus never both claim a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    constexpr bool Overlaps(const Rect& r) const
    {
        // Strict comparisons, so rectangles that merely share an edge don't overlap.
        return r.XMax() > x && r.x < XMax() && r.YMax() > y && r.y < YMax();
    }
    // Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    // Expects ordered corners; crossed ones give a negative size.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

// An axis-aligned box.
struct Bounds
{
    Vector3 center;
    // The full edge lengths; Extents gives the half.
    Vector3 size;

    constexpr Vector3 Extents() const { return size / 2; }
    constexpr Vector3 Min() const { return center - Extents(); }
    constexpr Vector3 Max() const { return center + Extents(); }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box just enough to hold the point. A default box already holds the origin, so
    // start from a first point when gathering a set.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    // Corners (0, 0, 0) and (4, 2, 2) give center (2, 1, 1) and size (4, 2, 2), from which Min and
    // Max return the same corners.
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }
};

struct Ray
{
    Vector3 origin;
    // Not normalized here, so distances along the ray count in lengths of this vector; with a unit
    // direction they are world units.
    Vector3 direction;

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane
{
    // Raycast divides its length out again, so it needn't be a unit vector, but the limit for a
    // parallel ray does scale with it.
    Vector3 normal = Vector3::up;
    // Whichever point of the plane is handy; the distance along a ray is the same for each.
    Vector3 point;

    // How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine
