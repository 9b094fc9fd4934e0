/*
 * Exposes the colour and shader property name as fields, and fetches the material once so that
 * each update can write the colour to it.
 */
#include "game/fx/animation/AnimatedMaterialColor.h"

#include "engine/render/Renderer.h"

namespace glimmets
{

REGISTER_TYPE(AnimatedMaterialColor, Component);

void AnimatedMaterialColor::Describe(Type<AnimatedMaterialColor>& type)
{
    type.Field("color", &AnimatedMaterialColor::color);
    type.Field("shaderColorName", &AnimatedMaterialColor::shaderColorName);
}

void AnimatedMaterialColor::Awake()
{
    // Update uses the handle unchecked, so a Renderer must be on this object.
    material = GetComponent<Renderer>()->GetMaterial();
}

} // namespace glimmets
