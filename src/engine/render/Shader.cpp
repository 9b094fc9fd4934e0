// The shaders. A uniform whose name begins with "_" is a material property, always a vec4. The device puts the
// attributes and the uniforms that all of them share before each vertex source. Fragment sources stay short, because
// a software renderer pays for every instruction at every pixel.
#include "engine/render/Shader.h"

#include "engine/core/Errors.h"

namespace engine
{
namespace
{

// The vertex stage of the unlit shaders. _Tiling scales by xy and then shifts by zw: (2, 2, 0.5,
// 0) takes (1, 1) to (2.5, 2). A fragment source paired with it has to use the same names, color
// and uv, for what it reads.
constexpr std::string_view flatVertex = R"(
uniform vec4 _Tiling, _Tint, _TintColor;
out vec4 color;
out vec2 uv;
void main()
{
    color = BaseColor() * _Tint * _TintColor;
    uv = TextureCoordinate(inUv * _Tiling.xy + _Tiling.zw);
    gl_Position = projection * (view * (Bone() * vec4(inPosition, 1.0)));
})";

constexpr std::string_view flatFragment = R"(
uniform sampler2D mainTexture;
in vec4 color;
in vec2 uv;
void main()
{
    result = texture(mainTexture, uv) * color;
})";

// The weights add up to 1, so white stays white, and pure green becomes 0.55. The vertex colour
// multiplies afterwards, so a tint still shows on the grey picture.
constexpr std::string_view greyFragment = R"(
uniform sampler2D mainTexture;
in vec4 color;
in vec2 uv;
void main()
{
    result = vec4(vec3(dot(texture(mainTexture, uv).rgb, vec3(0.3, 0.55, 0.15))), texture(mainTexture, uv).a) * color;
})";

// An outline is the shape once more, inside out and pushed along its normals by a width that stays visible far away
// and does not grow clumsy close up.
constexpr std::string_view litVertex = R"(
uniform vec4 _Primary, _Secondary, _Accent, _Tint, _FlashColor, _Blend, _BWIntensity;
out vec4 color;
#ifdef TOON
out vec4 surface;
#endif
void main()
{
    mat4 localToView = view * Bone();
    vec3 x = localToView[0].xyz, y = localToView[1].xyz, z = localToView[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * inNormal;
    normal *= sign(dot(x, cross(y, z))) * inversesqrt(max(dot(normal, normal), 1e-30));
    vec4 position = localToView * vec4(inPosition, 1.0);

    float outline = inExtra.w * 0.001;
    if (outline > 0.0)
    {
        float pixel = (projection * position).w / (projection[1][1] * 0.5 * nominalHeight);
        position.xyz += normal * clamp(outline * length(x), outline * 75.0 * pixel, outline * 260.0 * pixel);
    }
    gl_Position = projection * position;

    color = BaseColor() * _Tint;
    float slot = inExtra.y;
    color.rgb *= slot < 0.5 ? vec3(1.0) : slot < 1.5 ? _Primary.rgb : slot < 2.5 ? _Secondary.rgb : _Accent.rgb;
    float glow = outline > 0.0 ? 1.0 : max(inExtra.z - 127.0, 0.0) / 128.0;
#ifdef FADED
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.26, 0.46, 0.14))), _BWIntensity.x);
#endif
#ifdef FLASH
    float flash = clamp(_Blend.x, 0.0, 1.0);
    color.rgb = mix(color.rgb, _FlashColor.rgb, outline > 0.0 ? 0.0 : flash);
    glow = max(glow, flash);
#endif
#ifdef TOON
    surface = vec4(normal, glow > 0.0 ? -glow : inExtra.z / 127.0);
#else
    float light = smoothstep(-0.25, 0.95, dot(normal, KEY_LIGHT));
    color.rgb *= mix(mix(vec3(0.46, 0.42, 0.68) + ambient, vec3(1.04, 1.02, 0.98), light), vec3(1.0), glow);
#endif
})";

constexpr std::string_view toonFragment = R"(
uniform highp vec3 ambient;
in vec4 color;
in vec4 surface;
float Edge(float from, float sharpness, float value) { return clamp((value - from) * sharpness, 0.0, 1.0); }
void main()
{
    vec3 normal = normalize(surface.xyz);
    float light = dot(normal, KEY_LIGHT);
    vec3 lit = color.rgb * mix(vec3(0.68, 0.58, 0.80) + ambient, vec3(0.92 + 0.16 * light), Edge(0.16, 9.0, light));
    float rim = Edge(0.62, 9.0, 1.0 + normal.z) * Edge(0.0, 2.5, dot(normal.xy, vec2(0.9, 0.1)));
    float shine = Edge(0.962, 90.0, dot(normal, vec3(-0.38, 0.56, -0.736))) * max(surface.w, 0.0);
    lit += vec3(0.26, 0.30, 0.40) * rim + 0.55 * shine;
    result = vec4(mix(lit, color.rgb, max(-surface.w, 0.0)), color.a);
})";

// Without TOON, litVertex has already worked the light into the colour at each vertex, so nothing
// is left to do per pixel.
constexpr std::string_view colorFragment = R"(
in vec4 color;
void main()
{
    result = color;
})";

// The pattern lies in the mesh's x-z plane, and darkens towards the ends of _Extent (half its width and length).
constexpr std::string_view floorVertex = R"(
uniform vec4 _Tiling, _Extent;
out vec4 color;
out vec4 place;
void main()
{
    color = BaseColor();
    place.xy = TextureCoordinate(inUv * _Tiling.xy + _Tiling.zw);
    place.zw = _Extent.x > 0.0 ? (inUv - _Extent.zw) / _Extent.xy : vec2(0.0);
    gl_Position = projection * (view * (Bone() * vec4(inPosition, 1.0)));
})";

// place.zw is 0 in the middle and 1 or -1 at the ends. Its fourth power keeps the darkening near
// the border: halfway out it is 0.0625, at the end 1. The sum is capped so that corners get no
// darker than _EdgeColor makes them. With no _Extent, place.zw is 0 and the floor is evenly
// bright.
constexpr std::string_view floorFragment = R"(
uniform sampler2D mainTexture;
uniform vec4 _EdgeColor;
in vec4 color;
in vec4 place;
void main()
{
    vec2 edge = place.zw * place.zw;
    edge *= edge;
    vec3 shade = mix(vec3(1.0), _EdgeColor.rgb, min(edge.x + edge.y, 1.0));
    result = vec4(texture(mainTexture, place.xy).rgb * shade, 1.0) * color;
})";

// A round, soft spot without a texture; the mesh's uv must run from 0 to 1 across it. The alpha is
// full out to about 0.74 of the radius, then falls to 0 at the rim, and the clamp keeps the
// corners empty.
constexpr std::string_view shadowFragment = R"(
in vec4 color;
in vec2 uv;
void main()
{
    vec2 offset = uv * 2.0 - 1.0;
    result = vec4(color.rgb, color.a * clamp(2.2 - 2.2 * dot(offset, offset), 0.0, 1.0));
})";

using enum Shader::Blend;

} // namespace

// The table is built at the first call and not changed afterwards, so pointers and references into
// it can be kept.
std::span<const Shader> Shader::All()
{
    // Fields left out take the defaults: opaque, in the Geometry queue, testing depth. A row with
    // toonFragment must define TOON, or litVertex does not put out the surface that it reads.
    // Within one order, the floor at 2100 comes after the other opaque shaders at 2000, so the
    // depth test can drop the floor's pixels behind them.
    static const std::vector<Shader> shaders{
        {"Unlit/Transparent Colored", flatVertex, flatFragment, "", Alpha, Transparent, false},
        {"Interface/Additive", flatVertex, flatFragment, "", Additive, Transparent, false},
        {"Interface/Grey", flatVertex, greyFragment, "", Alpha, Transparent, false},
        {"Toon", litVertex, toonFragment, "#define TOON\n"},
        {"Toon/Flash", litVertex, toonFragment, "#define TOON\n#define FLASH\n"},
        {"Toon/Faded", litVertex, toonFragment, "#define TOON\n#define FADED\n"},
        {"Scenery", litVertex, colorFragment},
        {"Floor", floorVertex, floorFragment, "", Opaque, Geometry + 100},
        {"Unlit", flatVertex, flatFragment},
        {"Shadow", flatVertex, shadowFragment, "", Alpha, Decal},
        {"Particles/Alpha", flatVertex, flatFragment, "", Alpha, Transparent},
        {"Particles/Additive", flatVertex, flatFragment, "", Additive, Transparent + 100},
    };
    return shaders;
}

const Shader* Shader::Find(std::string_view name)
{
    // The iterator outlives the temporary span, because it points into the static table behind it.
    const auto found = std::ranges::find(All(), name, &Shader::name);
    return found == All().end() ? nullptr : &*found;
}

// For names that the code counts on. The renderers keep the result in a static reference, so they
// search once and not at every draw.
const Shader& Shader::Get(std::string_view name)
{
    if (const Shader* shader = Find(name))
        return *shader;
    throw KeyNotFoundError(fmt::format("There is no shader '{}'", name));
}

const Shader& Shader::Interface()
{
    // Relies on the order of the table: its first row has to stay the interface shader.
    return All().front();
}

} // namespace engine
