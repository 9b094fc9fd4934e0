/*
 * Turns a model's tree of shape entries into painted pieces, and joins those pieces into one mesh
 * for a list of bones. The constructor does all the building: AddEntry resolves mirrors and
 * copies, AddCopy places one shape and goes back into AddEntry for the entries nested in it, and
 * AddPiece stores the result. A Context travels down by value, so what an entry changes reaches
 * its children but not its siblings. Merge only reads the pieces and can run many times with
 * different bones. The model and the skeleton must outlive the builder, which keeps references to
 * both.
 */
#include "packer/art/ModelBuilder.h"

#include "packer/art/Shapes.h"
#include "packer/art/Values.h"

namespace packer
{
namespace
{

using namespace engine;

constexpr Color outlineColor = Color::FromRgb(0x1B1640);
/// Faces that meet at a sharper angle than this cosine's keep their edge.
constexpr float smoothEdge = 0.42f;
// As angles, smoothEdge is about 65 degrees and this about 2.6, so with `flat` nearly every bend
// becomes a crease.
constexpr float flatEdge = 0.999f;

// The keys that an entry may have besides the shape keys. AddEntry rejects a key that is in
// neither set, so a new one must be added here too.
constexpr std::array entryKeys{"shapes", "at",     "turn",   "scale", "surface", "wrap",   "mirror", "around",
                               "copies", "bone",   "attach", "color", "shade",   "gloss",  "glow",   "outline",
                               "flat",   "detail", "slice",  "round", "depth",   "smooth", "sides"};

const Matrix4 mirrorX = Matrix4::TRS({}, {}, {-1, 1, 1});

Matrix4 Moved(Vector3 offset)
{
    return Matrix4::TRS(offset, {}, Vector3::one);
}

Matrix4 Turned(Vector3 degrees)
{
    return Matrix4::TRS({}, Quaternion::Euler(degrees), Vector3::one);
}

// The scale falls back to one, since a scale of zero would flatten the shape to a point.
Matrix4 PlacementOf(const Node& entry)
{
    return Matrix4::TRS(ValueOf<Vector3>(entry["at"]), Quaternion::Euler(ValueOf<Vector3>(entry["turn"])),
                        ValueOf(entry["scale"], Vector3::one));
}

/// `surface: [yaw, pitch, radius]` stands on a ball round the origin, with z pointing outwards.
Matrix4 SurfaceOf(const Node& entry)
{
    if (!entry.Has("surface"))
        return {};
    const auto values = ValueOf<std::vector<float>>(entry["surface"]);
    if (values.size() != 2 && values.size() != 3)
        entry["surface"].Fail("expected [yaw, pitch] or [yaw, pitch, radius]");
    // The right-hand matrix acts first: the shape moves out along z, by 0.5 without a radius, and
    // then swings round the origin. `surface: [0, 0]` thus stands at (0, 0, 0.5).
    return Turned({-values[1], values[0], 0}) * Moved({0, 0, values.size() == 3 ? values[2] : 0.5f});
}

// Gives one matrix for each place and each step round it: two `copies` with `around: 3` make six.
// Without `copies` there is a single place that moves nothing, and an `around` below 1 gives no
// copies.
std::vector<Matrix4> CopiesOf(const Node& entry)
{
    std::vector<Matrix4> places;
    for (const Node& copy : entry["copies"].Items())
    {
        if (copy.IsMap())
            copy.AllowOnly({"at", "turn", "scale"});
        places.push_back(copy.IsMap() ? PlacementOf(copy) : Moved(ValueOf<Vector3>(copy)));
    }
    if (!entry.Has("copies"))
        places.emplace_back();

    std::vector<Matrix4> copies;
    const int around = entry["around"].IntOr(1);
    // The turn stands to the right of the place, so each place has a circle about its own y axis.
    // `around: 4` turns by 0, 90, 180 and 270 degrees.
    for (const Matrix4& place : places)
        for (int step = 0; step < around; ++step)
            copies.push_back(place * Turned({0, 360.0f * static_cast<float>(step) / static_cast<float>(around), 0}));
    return copies;
}

// A zero vector, such as the sum of normals that cancel out, becomes up instead of a division by
// zero.
Vector3 Direction(Vector3 vector)
{
    const float length = vector.Magnitude();
    return length > 0 ? vector / length : Vector3::up;
}

// Corners 0, 1, 2, 3 become the triangles 0 1 2 and 0 2 3. That covers a convex face correctly; a
// face with a dent must be cut up before it gets here.
void AddFan(Mesh::Geometry& geometry, const Solid::Face& corners)
{
    for (size_t corner = 2; corner < corners.size(); ++corner)
        geometry.indices.insert(geometry.indices.end(), {corners[0], corners[corner - 1], corners[corner]});
}

/// For each point, the normals of the faces that meet there, as long as the faces are large.
std::vector<std::vector<Vector3>> NormalsByPoint(const Solid& solid)
{
    std::vector<std::vector<Vector3>> normals(solid.Points().size());
    for (const Solid::Face& face : solid.Faces())
        for (const std::uint32_t point : face)
            normals[point].push_back(solid.NormalOf(face));
    return normals;
}

// Splits a point into one vertex for each different normal it needs. At the corner of a plain cube
// the faces meet at 90 degrees, whose cosine 0 is below either edge value, so its 8 points become
// 24 vertices.
Mesh::Geometry SurfaceMesh(const Solid& solid, float edge, const std::function<Vertex(std::uint32_t point)>& paint)
{
    const auto normals = NormalsByPoint(solid);
    Mesh::Geometry geometry;
    // Keyed by the point and its exact summed normal. Faces that smooth together add the same
    // normals in the same order, so their sums match bit for bit and they share the vertex.
    std::map<std::tuple<std::uint32_t, float, float, float>, std::uint32_t> known;
    for (Solid::Face face : solid.Faces())
    {
        const Vector3 facing = Direction(solid.NormalOf(face));
        for (std::uint32_t& corner : face)
        {
            Vector3 sum;
            // Directions decide which faces join in, but the unscaled normals are summed, so a
            // larger face bends the result more.
            for (const Vector3 normal : normals[corner])
                if (Vector3::Dot(Direction(normal), facing) >= edge)
                    sum += normal;
            const auto [entry, isNew] =
                known.try_emplace({corner, sum.x, sum.y, sum.z}, static_cast<std::uint32_t>(geometry.vertices.size()));
            if (isNew)
                geometry.vertices.emplace_back(paint(corner)).normal = Direction(sum);
            // The face is a copy, so its corners can change from point numbers to vertex numbers
            // in place, ready for AddFan.
            corner = entry->second;
        }
        AddFan(geometry, face);
    }
    return geometry;
}

// Keeps one vertex for each point, even at creases, so the outline does not tear open there. The
// width is not applied to the position but stored in thousandths: 0.02 becomes 20, and 0.255 or
// more becomes 255.
Mesh::Geometry OutlineMesh(const Solid& solid, float width)
{
    const auto normals = NormalsByPoint(solid);
    Mesh::Geometry geometry;
    for (size_t point = 0; point < normals.size(); ++point)
    {
        Vector3 sum;
        for (const Vector3 normal : normals[point])
            sum += Direction(normal);
        Vertex& vertex =
            geometry.vertices.emplace_back(Vertex{solid.Points()[point], {}, outlineColor, Direction(sum)});
        vertex.outline = static_cast<std::uint8_t>(Math::Clamp(Math::RoundToInt(width * 1000), 1, 255));
    }
    // The corners run backwards, so the outline's faces look the opposite way from those of the
    // surface.
    for (const Solid::Face& face : solid.Faces())
        AddFan(geometry, {face.rbegin(), face.rend()});
    return geometry;
}

// Positions become relative to the bone, and indices shift by the vertices already there: after
// 100 vertices, index 2 becomes 102. The bone number must fit in a byte; EmitMeshes in
// ModelStep.cpp checks the length of the list before it merges.
void Append(Mesh::Geometry& mesh, const Mesh::Geometry& more, size_t bone, Vector3 bonePosition)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vertex vertex : more.vertices)
    {
        vertex.position -= bonePosition;
        vertex.bone = static_cast<std::uint8_t>(bone);
        mesh.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : more.indices)
        mesh.indices.push_back(first + index);
}

} // namespace

ModelBuilder::ModelBuilder(const Node& model, const Skeleton& skeleton, float detail) : model(model), skeleton(skeleton)
{
    Context context;
    context.toModel = Moved(ValueOf<Vector3>(model["origin"]));
    context.bone = skeleton.Bones().empty() ? nullptr : &skeleton.Bones().front();
    context.detail = detail;
    // Keys on the model itself, such as `color` or `bone`, become the defaults of all its shapes.
    // They must be read after the first bone is set, or that bone would replace the chosen one.
    Inherit(model, context);
    for (const Node& entry : model.At("shapes").Items())
        AddEntry(entry, context);
}

Mesh::Geometry ModelBuilder::Merge(const std::vector<const Skeleton::Bone*>& bones) const
{
    Mesh::Geometry mesh;
    for (const Skeleton::Bone* bone : bones)
        mesh.bones.push_back(bone->name);
    // Outlines come last: most of their pixels are hidden by then, and cost nothing.
    for (const auto layer : {&Piece::surface, &Piece::outline})
        for (const Piece& piece : pieces)
        {
            // A piece without a bone goes into the mesh whatever the list holds. A piece whose
            // bone is not in the list is left out.
            if (!piece.bone)
                Append(mesh, piece.*layer, 0, {});
            else if (const auto found = std::ranges::find(bones, piece.bone); found != bones.end())
                Append(mesh, piece.*layer, static_cast<size_t>(found - bones.begin()), piece.bone->position);
        }
    return mesh;
}

void ModelBuilder::AddEntry(const Node& entry, const Context& outer)
{
    if (!entry.IsTruthy())
        return;
    for (const Node& member : entry.Items())
        if (!IsShapeKey(member.Key()) && std::ranges::count(entryKeys, member.Key()) == 0)
            member.Fail(fmt::format("a shape has no '{}'", member.Key()));

    for (int side = 0; side < (entry["mirror"].BoolOr(false) ? 2 : 1); ++side)
    {
        Context context = outer;
        if (side == 1)
        {
            // Flipped rather than set, so a mirror inside the mirrored side of another leads back
            // to the first side and its bones.
            context.mirrored = !context.mirrored;
            context.toModel = context.toModel * mirrorX;
            context.bone = context.bone ? &skeleton.Opposite(*context.bone) : nullptr;
        }
        // Must follow the mirroring: a `bone` or `attach` named here is swapped for its opposite
        // only if the context already says that it is mirrored.
        Inherit(entry, context);
        for (const Matrix4& copy : CopiesOf(entry))
            AddCopy(entry, context, copy);
    }
}

void ModelBuilder::AddCopy(const Node& entry, Context context, const Matrix4& copy)
{
    // Read from the right: the shape takes its own placement, then its stand on the surface, then
    // the copy's place, then the group's.
    const Matrix4 stand = context.toModel * copy * SurfaceOf(entry);
    const Matrix4 placement = PlacementOf(entry);
    if (std::optional<Solid> solid = BuildShape(entry, context.detail))
    {
        solid = solid->Transformed(placement);
        // The wrap bends the shape where `at`, `turn` and `scale` have put it, so it has to come
        // after the placement and before the stand.
        if (entry.Has("wrap"))
            solid->WrapRound(entry["wrap"].AsFloat());
        AddPiece(solid->Transformed(stand), context);
    }
    else if (!entry.Has("shapes"))
        entry.Fail("expected a shape, or `shapes`");

    // Nested shapes share the placement of this entry's own shape, but not its wrap.
    context.toModel = stand * placement;
    for (const Node& inner : entry["shapes"].Items())
        AddEntry(inner, context);
}

void ModelBuilder::Inherit(const Node& entry, Context& context) const
{
    if (const Node* name = entry.Has("attach") ? entry.Find("attach") : entry.Find("bone"))
        context.bone = context.mirrored ? &skeleton.Opposite(skeleton.Named(*name)) : &skeleton.Named(*name);
    // An attached entry drops the placement of the groups around it and starts afresh at the bone,
    // keeping only the flip of a mirrored side.
    if (entry.Has("attach"))
        context.toModel = Moved(context.bone->position) * (context.mirrored ? mirrorX : Matrix4{});
    if (entry.Has("color"))
        context.paint = PaintOf(entry["color"]);
    context.shade = ValueOf(entry["shade"], context.shade);
    context.gloss = entry["gloss"].FloatOr(context.gloss);
    context.glow = entry["glow"].FloatOr(context.glow);
    context.outline = entry["outline"].FloatOr(context.outline);
    context.flat = entry["flat"].BoolOr(context.flat);
    // Unlike the other values, which replace what was handed down, detail multiplies: 0.5 in a
    // mesh built at 0.44 gives 0.22.
    context.detail *= entry["detail"].FloatOr(1);
}

ModelBuilder::Paint ModelBuilder::PaintOf(const Node& color) const
{
    if (color.IsList())
    {
        if (color.Size() != 2)
            color.Fail("expected a colour, or [bottom, top]");
        const Paint bottom = PaintOf(color.Items()[0]), top = PaintOf(color.Items()[1]);
        if (bottom.slot != top.slot)
            color.Fail("a colour of the material cannot blend into another; use `shade`");
        // Each half may itself be a blend, of which only the outer end is kept: the bottom of the
        // first and the top of the second.
        return {bottom.bottom, top.top, bottom.slot};
    }
    // The model's own colours are looked up first, so one called "primary" hides the palette slot
    // of that name. A named text is not looked up a second time.
    const Node* named = model["colors"].Find(color.AsText());
    if (named && named->IsList())
        return PaintOf(*named);
    const std::string& text = named ? named->AsText() : color.AsText();
    for (const auto& [name, slot] : {std::pair{"primary", PaletteSlot::Primary},
                                     {"secondary", PaletteSlot::Secondary},
                                     {"accent", PaletteSlot::Accent}})
        if (text == name)
            return {Color::white, Color::white, slot};
    const std::optional<Color> parsed = Color::TryParse(text);
    if (!parsed)
        color.Fail(fmt::format("there is no colour '{}'", text));
    return {*parsed, *parsed};
}

void ModelBuilder::AddPiece(const Solid& solid, const Context& context)
{
    const auto [lowest, highest] = std::ranges::minmax(solid.Points(), {}, &Vector3::y);
    // One byte holds both effects, and glow wins over gloss: a gloss of 0.5 gives 63, a glow of
    // 0.5 gives 191.
    const float finish =
        context.glow > 0 ? 127 + 128 * Math::Clamp01(context.glow) : 127 * Math::Clamp01(context.gloss);
    // The solid is already in model space, so the blend and the shade follow the model's height
    // and not the shape's own axis. SurfaceMesh fills in the normal afterwards.
    const auto paint = [&](std::uint32_t point) {
        const Vector3 position = solid.Points()[point];
        const float height = Math::InverseLerp(lowest.y, highest.y, position.y);
        const Color color = Color::Lerp(context.paint.bottom, context.paint.top, height);
        const float shade = Math::Lerp(context.shade.x, context.shade.y, height);
        return Vertex{.position = position,
                      .uv = position.XZ(),
                      .color = (color * shade).WithAlpha(color.a),
                      .palette = context.paint.slot,
                      .finish = static_cast<std::uint8_t>(finish)};
    };
    pieces.push_back({context.bone, SurfaceMesh(solid, context.flat ? flatEdge : smoothEdge, paint),
                      context.outline > 0 ? OutlineMesh(solid, context.outline) : Mesh::Geometry{}});
}

} // namespace packer
