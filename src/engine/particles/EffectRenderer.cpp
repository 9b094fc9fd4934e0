/*
 * Turns the settings that effects share into what drawing needs: a shader and texture, a colour
 * for an age from 0 to 1, and the object's scale.
 */
#include "engine/particles/EffectRenderer.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine
{

REGISTER_TYPE(EffectRenderer, Renderer);

void EffectRenderer::Describe(Type<EffectRenderer>& type)
{
    type.OptionalField("texture", &EffectRenderer::texture);
    type.Field("additive", &EffectRenderer::additive);
    type.Field("alphaOverLife", &EffectRenderer::alphaOverLife);
    type.Field("whiteOverLife", &EffectRenderer::whiteOverLife);
}

DrawStyle EffectRenderer::Style() const
{
    static const Shader& blended = Shader::Get("Particles/Alpha");
    static const Shader& added = Shader::Get("Particles/Additive");
    const Material* material = SharedMaterial().Get();
    // The field's texture is passed on only when no material brings one.
    return {material, additive ? &added : &blended, material && material->MainTexture() ? nullptr : texture.Get()};
}

Color EffectRenderer::ColorAt(Color base, float normalizedAge) const
{
    const Color washed = Color::Lerp(base, Color::white, whiteOverLife.Evaluate(normalizedAge));
    return washed.WithAlpha(base.a * Math::Clamp01(alphaOverLife.Evaluate(normalizedAge)));
}

float EffectRenderer::UnitScale() const
{
    return std::abs(GetTransform().WorldScale().x);
}

} // namespace engine
