/*
 * Changes the shader, a colour or a float on a group of renderers and can put the shaders back.
 * The setters run through ForEachMaterial, which skips a part whose renderer is gone or had no
 * material when shaders were last recorded. Only shaders are remembered, so RestoreDefaultShader
 * resets neither colours nor floats.
 */
#include "game/actors/model/ActorMaterial.h"

#include "engine/render/Material.h"

namespace glimmets
{

ActorMaterial::ActorMaterial(const std::vector<Handle<Renderer>>& renderers)
{
    // Null handles are dropped here, such as the head renderers of a headless model.
    for (const Handle<Renderer>& renderer : renderers)
        if (renderer)
            parts.push_back({renderer});
    UpdateOriginalShaders();
}

void ActorMaterial::SetShader(std::string_view shaderName)
{
    ForEachMaterial([&](Material& material, const Shader&) { material.SetShader(Shader::Get(shaderName)); });
}

void ActorMaterial::SetMaterialColor(std::string_view colorPropertyName, Color color)
{
    ForEachMaterial([&](Material& material, const Shader&) { material.SetColor(colorPropertyName, color); });
}

void ActorMaterial::SetMaterialFloat(std::string_view floatPropertyName, float value)
{
    ForEachMaterial([&](Material& material, const Shader&) { material.SetFloat(floatPropertyName, value); });
}

void ActorMaterial::RestoreDefaultShader()
{
    ForEachMaterial([](Material& material, const Shader& original) { material.SetShader(original); });
}

// Needed again after materials are swapped, as in ActorModel::ReassignActor; otherwise a restore
// would bring back the earlier shaders.
void ActorMaterial::UpdateOriginalShaders()
{
    for (Part& part : parts)
    {
        const Handle<Material> material = part.renderer->SharedMaterial();
        part.originalShader = material ? &material->GetShader() : nullptr;
    }
}

void ActorMaterial::ForEachMaterial(const std::function<void(Material&, const Shader& original)>& change)
{
    for (const Part& part : parts)
        if (part.renderer && part.originalShader)
            change(part.renderer->GetMaterial(), *part.originalShader);
}

} // namespace glimmets
