/*
 * Builds the solid that an entry's shape key describes. BuildShape finds the key in a table and
 * calls its function with a Recipe, which carries the entry, the key's value and the wanted
 * fineness. Round shapes draw a profile of radius and height, which Revolve turns into rings; box,
 * tube and extrusion lay out their own. Rings become a solid through AddSkin, mostly by way of
 * Closed, which also caps both ends. The number of sides follows from size and detail, so the
 * coarse copy of a model comes from the same code.
 */
#include "packer/art/Shapes.h"

#include "packer/art/Values.h"

namespace packer
{
namespace
{

using namespace engine;
using Outline = std::vector<Vector2>;

constexpr float fullTurn = 2 * Math::pi;

/// A shape's node, the value of its shape key, and the fineness that is asked for.
struct Recipe
{
    // Both nodes are only referred to, so a recipe must not outlive the call that builds its
    // shape.
    const Node& node;
    const Node& size;
    float detail;

    // Sides grow more slowly than the radius: at detail 1, a radius of 0.1 gives 12, and a radius
    // of 1 gives 64, cut to 48. A given `sides` ignores both detail and the limit of 48, but not
    // the minimum of 3.
    int SidesFor(float radius) const
    {
        const int even = 2 * Math::RoundToInt(std::pow(radius, 0.7f) * 32 * detail);
        return std::max(node["sides"].IntOr(Math::Clamp(even, 6, 48)), 3);
    }
    int StepsInQuarter(float radius) const { return std::max((SidesFor(radius) + 1) / 4, 1); }
};

Vector2 OnCircle(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

float Fraction(int step, int steps)
{
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Both ends are included, so this adds steps + 1 points. Steps must be at least 1, or Fraction
// divides by zero.
void AddArc(Outline& outline, Vector2 centre, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step)
        outline.push_back(centre + OnCircle(Math::Lerp(from, to, Fraction(step, steps))) * radius);
}

/// Rounds a line by cutting its corners; an open one keeps its ends.
template <class Point>
std::vector<Point> Smoothed(std::vector<Point> points, int passes, bool closed)
{
    for (; passes > 0; --passes)
    {
        std::vector<Point> cut;
        for (size_t index = 0; index + (closed ? 0 : 1) < points.size(); ++index)
        {
            const Point a = points[index], b = points[(index + 1) % points.size()];
            cut.push_back(!closed && index == 0 ? a : a * 0.75f + b * 0.25f);
            cut.push_back(!closed && index + 2 == points.size() ? b : a * 0.25f + b * 0.75f);
        }
        points = std::move(cut);
    }
    return points;
}

template <class Point>
std::vector<Point> ReadLine(const Recipe& recipe, int passes, bool closed)
{
    const auto points = ValueOf<std::vector<Point>>(recipe.size);
    if (points.size() < (closed ? 3 : 2))
        recipe.size.Fail("too few points");
    // A coarse mesh gets one pass less, which halves the points or nearly so. A count of -1 is
    // harmless, as Smoothed then returns the line unchanged.
    return Smoothed(points, recipe.node["smooth"].IntOr(passes) - (recipe.detail < 0.6f ? 1 : 0), closed);
}

// The first ring is reversed for its cap, because the two caps look in opposite directions. Each
// cap is a single face, so the end rings have to be convex.
Solid Closed(const std::vector<Solid::Ring>& rings)
{
    Solid solid;
    solid.AddSkin(rings);
    solid.AddFace({rings.front().rbegin(), rings.front().rend()});
    solid.AddFace(rings.back());
    solid.FaceOutwards();
    return solid;
}

/// Turns a profile of (radius, height) points round the y axis.
std::vector<Solid::Ring> Revolve(const Recipe& recipe, const Outline& profile)
{
    // The widest point sets the number of sides for all rings, so that they match corner for
    // corner in the skin.
    const int sides = recipe.SidesFor(std::ranges::max(profile, {}, &Vector2::x).x);
    std::vector<Solid::Ring> rings;
    for (const Vector2 point : profile)
    {
        Solid::Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
        {
            const Vector2 around = OnCircle(fullTurn * Fraction(side, sides)) * point.x;
            ring.push_back({around.y, point.y, around.x});
        }
    }
    return rings;
}

Solid Sphere(const Recipe& recipe)
{
    const auto radii = ValueOf<Vector3>(recipe.size);
    const float radius = std::max({radii.x, radii.y, radii.z});
    const Vector2 slice = ValueOf<Vector2>(recipe.node["slice"], {-1, 1});
    // The limits also keep asin within its domain, and a positive largest radius keeps the final
    // scaling from dividing by zero.
    if (radius <= 0 || slice.x < -1 || slice.y > 1 || slice.x >= slice.y)
        recipe.size.Fail("a sphere needs a radius, and a slice rises within -1 to 1");
    // A slice is given as heights on a ball of radius 1, and becomes angles here: [0, 1] runs from
    // 0 to 90 degrees and leaves the upper half, with a flat cap below.
    const float from = std::asin(slice.x), to = std::asin(slice.y);
    Outline profile;
    AddArc(profile, {}, radius, from, to,
           std::max(Math::RoundToInt(static_cast<float>(recipe.SidesFor(radius)) * (to - from) / fullTurn), 2));
    // The ball is built with the largest radius and then squeezed: radii of 0.5, 1, 0.5 scale it
    // by just those numbers.
    return Closed(Revolve(recipe, profile)).Transformed(Matrix4::TRS({}, {}, radii / radius));
}

// The length lies between the centres of the two round ends, so radius 0.5 and length 1 stand 2
// high. The skin between the two arcs forms the straight wall.
Solid Capsule(const Recipe& recipe)
{
    const auto [radius, length] = ValueOf<Vector2>(recipe.size);
    Outline profile;
    AddArc(profile, {0, -length / 2}, radius, -fullTurn / 4, 0, recipe.StepsInQuarter(radius));
    AddArc(profile, {0, length / 2}, radius, 0, fullTurn / 4, recipe.StepsInQuarter(radius));
    return Closed(Revolve(recipe, profile));
}

// Stands on y = 0, whereas the capsule and the box are centred on the origin.
Solid Cone(const Recipe& recipe)
{
    const auto [bottom, top, height] = ValueOf<Vector3>(recipe.size);
    return Closed(Revolve(recipe, {{bottom, 0}, {top, height}}));
}

Solid Lathe(const Recipe& recipe)
{
    return Closed(Revolve(recipe, ReadLine<Vector2>(recipe, 0, false)));
}

Solid Torus(const Recipe& recipe)
{
    const auto [radius, thickness] = ValueOf<Vector2>(recipe.size);
    Outline profile;
    // The profile ends where it began, so the skin meets itself and there are no ends for Closed
    // to cap.
    AddArc(profile, {radius, 0}, thickness, 0, fullTurn, std::min(recipe.SidesFor(thickness), 12));
    Solid solid;
    solid.AddSkin(Revolve(recipe, profile));
    solid.FaceOutwards();
    return solid;
}

Solid Box(const Recipe& recipe)
{
    const Vector3 half = ValueOf<Vector3>(recipe.size) / 2;
    // The rounding cannot exceed the smallest half size: a box of 1, 0.2, 1 with `round: 0.3` gets
    // 0.1.
    const float round = std::min({recipe.node["round"].FloatOr(0), half.x, half.y, half.z});
    const int steps = std::min(recipe.StepsInQuarter(round), 4);
    Outline profile;
    AddArc(profile, {0, round - half.y}, round, -fullTurn / 4, 0, steps);
    AddArc(profile, {0, half.y - round}, round, 0, fullTurn / 4, steps);

    std::vector<Solid::Ring> rings;
    // Each level is a rectangle with rounded corners. The corner centres stay put while their
    // radius, level.x, grows from 0 to `round` and shrinks again, which rounds the edges at top
    // and bottom.
    for (const Vector2 level : profile)
    {
        Outline plan;
        float angle = 0;
        for (const Vector2 corner : {Vector2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
        {
            AddArc(plan, Vector2::Scale(corner, half.XZ() - Vector2::one * round), level.x, angle, angle + fullTurn / 4,
                   steps);
            angle += fullTurn / 4;
        }
        Solid::Ring& ring = rings.emplace_back();
        for (const Vector2 point : plan)
            ring.push_back({point.x, level.y, point.y});
    }
    return Closed(rings);
}

/// Points are (x, y, z, radius), and both ends are rounded off.
Solid Tube(const Recipe& recipe)
{
    const std::vector<Vector4> line = ReadLine<Vector4>(recipe, 2, false);
    const auto centre = [&](size_t index) { return Vector3{line[index].x, line[index].y, line[index].z}; };
    const int sides = recipe.SidesFor(std::ranges::max(line, {}, &Vector4::w).w);
    std::vector<Solid::Ring> rings;
    Quaternion frame;
    const auto addRing = [&](size_t index, float angle) {
        const Vector2 bulge = OnCircle(angle) * line[index].w;
        Solid::Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(centre(index) +
                           frame * Vector3::FromXY(OnCircle(fullTurn * Fraction(side, sides)) * bulge.x, bulge.y));
    };
    for (size_t index = 0; index < line.size(); ++index)
    {
        // The direction comes from the neighbours on both sides; at either end the point itself
        // stands in for the missing one.
        const Vector3 along = centre(std::min(index + 1, line.size() - 1)) - centre(index > 0 ? index - 1 : 0);
        // Turns the previous frame by just what the new direction needs. Starting afresh at each
        // point could twist the rings against each other and wring the skin.
        frame = Quaternion::FromToRotation(frame * Vector3::forward, along.Normalized()) * frame;
        // An extra ring rounds the end: at radius 0.1 it has a radius of about 0.058 and lies
        // about 0.081 beyond the point, so the tube is longer than its line.
        if (index == 0)
            addRing(index, -0.95f);
        addRing(index, 0);
        if (index + 1 == line.size())
            addRing(index, 0.95f);
    }
    return Closed(rings);
}

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts the ears off an anticlockwise outline, one by one.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline, const Node& source)
{
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at)
    {
        const std::array ear{left[at % left.size()], left[(at + 1) % left.size()], left[(at + 2) % left.size()]};
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto liesInside = [&](size_t index) {
            const Vector2 p = outline[index];
            return std::ranges::count(ear, index) == 0 && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        };
        // The small tolerance lets a point on a straight edge be cut off too. An ear is refused if
        // another remaining point lies in it or on its border.
        if (Turn(a, b, c) >= -1e-8f && std::ranges::none_of(left, liesInside))
        {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            misses = 0;
        }
        else if (++misses > left.size())
            source.Fail("the outline crosses itself");
    }
    return triangles;
}

// Moves points to the left of their direction, which is inwards only on an anticlockwise outline.
// At a square corner the point moves 1.41 times the distance, so that both edges move by the
// distance itself; the 0.4 stops sharp tips at 2.5 times.
Solid::Ring Inset(const Outline& outline, float distance, float z)
{
    Solid::Ring ring;
    for (size_t index = 0; index < outline.size(); ++index)
    {
        const Vector2 point = outline[index];
        const Vector2 in = (point - outline[(index + outline.size() - 1) % outline.size()]).Normalized();
        const Vector2 along = (in + (outline[(index + 1) % outline.size()] - point).Normalized()).Normalized();
        ring.push_back(Vector3::FromXY(
            point + Vector2{-along.y, along.x} * (distance / std::max(Vector2::Dot(along, in), 0.4f)), z));
    }
    return ring;
}

Solid Extrusion(const Recipe& recipe)
{
    Outline outline = ReadLine<Vector2>(recipe, 0, true);
    float area = 0;
    for (size_t index = 2; index < outline.size(); ++index)
        area += Turn(outline[0], outline[index - 1], outline[index]);
    // Inset and Triangulate both rely on an anticlockwise outline, so either order is accepted
    // from the model and put right here.
    if (area < 0)
        std::ranges::reverse(outline);

    const float half = recipe.node.At("depth").AsFloat() / 2, bevel = recipe.node["round"].FloatOr(0);
    // With depth 0.4 and round 0.05 the rings lie at -0.2, -0.15, 0.15 and 0.2, the outer two
    // drawn in by 0.05. A bevel deeper than half leaves no straight wall.
    const float side = std::max(half - bevel, 0.0f);
    const std::vector rings{Inset(outline, bevel, -half), Inset(outline, 0, -side), Inset(outline, 0, side),
                            Inset(outline, bevel, half)};
    Solid solid;
    solid.AddSkin(rings);
    // The outline may have dents, so its ends are cut into triangles instead of being capped by
    // Closed. Inset keeps the order of the points, so one set of triangles fits both ends,
    // reversed at the front.
    for (const auto [a, b, c] : Triangulate(outline, recipe.size))
    {
        solid.AddFace({rings.front()[c], rings.front()[b], rings.front()[a]});
        solid.AddFace({rings.back()[a], rings.back()[b], rings.back()[c]});
    }
    return solid;
}

// A single face without an underside, with its corners ordered so that it looks up.
Solid Ground(const Recipe& recipe)
{
    const auto [x, z] = ValueOf<Vector2>(recipe.size) / 2;
    Solid solid;
    solid.AddFace({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    return solid;
}

// IsShapeKey and BuildShape both read this table, so a shape added here is also accepted as a key
// by AddEntry.
const std::map<std::string_view, Solid (*)(const Recipe&)> builders{
    {"sphere", Sphere}, {"capsule", Capsule}, {"cone", Cone},         {"lathe", Lathe},  {"torus", Torus},
    {"box", Box},       {"tube", Tube},       {"extrude", Extrusion}, {"plane", Ground},
};

} // namespace

bool IsShapeKey(std::string_view key)
{
    return builders.contains(key);
}

std::optional<Solid> BuildShape(const Node& node, float detail)
{
    std::optional<Solid> solid;
    // Goes on after a match, so that a second shape key is reported rather than ignored. With no
    // match the result is empty, which AddCopy accepts if the entry has `shapes`.
    for (const auto& [key, build] : builders)
    {
        if (!node.Has(key))
            continue;
        if (solid)
            node.Fail("two shapes in one entry");
        solid = build({node, node[key], detail});
    }
    return solid;
}

} // namespace packer
