/*
 * Keeps shader properties as named four-part vectors, whatever their kind. Floats and colours are
 * views of such a vector, and a name without a value falls back to DefaultOf.
 */
#include "engine/render/Material.h"

#include "engine/core/Type.h"

namespace engine
{
namespace
{

// A number fills the first part, where GetFloat looks for it; a string is read as a colour;
// anything else must be a Vector4.
Vector4 ReadProperty(const Json& value)
{
    if (value.IsNumber())
        return {value.AsFloat(), 0, 0, 0};
    if (!value.IsString())
        return FromJson<Vector4>(value);
    const auto color = FromJson<Color>(value);
    return {color.r, color.g, color.b, color.a};
}

} // namespace

void Material::Read(const Json& source)
{
    shader = &Shader::Get(source.At("shader").AsString());
    queue = FromJson<std::optional<int>>(source["queue"]);
    // Properties that were set earlier and are not named in the source stay.
    for (const auto& [name, value] : source.AsObject())
        if (name.starts_with('_'))
            SetVector(name, ReadProperty(value));
}

std::unique_ptr<Material> Material::Clone() const
{
    return std::make_unique<Material>(*this);
}

Vector4 Material::GetVector(std::string_view name) const
{
    const auto found = properties.find(name);
    return found == properties.end() ? DefaultOf(name) : found->second;
}

void Material::SetVector(std::string_view name, Vector4 value)
{
    properties.insert_or_assign(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const
{
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetTextureOffset(std::string_view textureName, Vector2 offset)
{
    if (textureName != "_MainTex")
        throw ArgumentError(fmt::format("A material has no texture '{}'", textureName));
    // The scale lies in the first two parts and the offset in the last two. On a material without
    // tiling, an offset of (0.5, 0) stores (1, 1, 0.5, 0).
    const Vector4 tiling = GetVector("_Tiling");
    SetVector("_Tiling", {tiling.x, tiling.y, offset.x, offset.y});
}

Vector4 Material::DefaultOf(std::string_view name)
{
    if (name == "_Tiling")
        return {1, 1, 0, 0};
    // Known by name alone: "_RimColor" would start white, "_Cutoff" at 0.
    const bool isColor =
        name.ends_with("Color") || name == "_Tint" || name == "_Primary" || name == "_Secondary" || name == "_Accent";
    return isColor ? Vector4{1, 1, 1, 1} : Vector4{};
}

} // namespace engine
