/*
 * Lets plain fields drive one property of a material. RefreshState loads the fields from the
 * material and decides whether the setup is usable; after that LateUpdate writes a field back
 * whenever it differs from the cached value. Until RefreshState has succeeded, LateUpdate does
 * nothing.
 */
#include "game/fx/animation/UIShaderAnimationAdapter.h"

namespace glimmets
{

REGISTER_TYPE(UIShaderAnimationAdapter, Component);

void UIShaderAnimationAdapter::Describe(Type<UIShaderAnimationAdapter>& type)
{
    type.OptionalField("LumoComponent", &UIShaderAnimationAdapter::lumoComponent);
    type.Field("propertyName", &UIShaderAnimationAdapter::propertyName);
    type.Field("propertyType", &UIShaderAnimationAdapter::propertyType);
    type.Field("floatValue", &UIShaderAnimationAdapter::floatValue);
    type.Field("colorValue", &UIShaderAnimationAdapter::colorValue);
    type.Field("vectorValue", &UIShaderAnimationAdapter::vectorValue);
    type.OptionalField("textureValue", &UIShaderAnimationAdapter::textureValue);
}

void UIShaderAnimationAdapter::RefreshState()
{
    const Handle<Material> material = lumoComponent ? lumoComponent->GetMaterial() : nullptr;
    // Textures are read and written through the main texture, so no other texture name is
    // accepted. Other types need only a property of that name.
    isValid = material && (propertyType == ShaderPropertyType::Texture ? propertyName == "_MainTex"
                                                                       : material->HasProperty(propertyName));
    if (!isValid)
        return;
    const Vector4 value = material->GetVector(propertyName);
    switch (propertyType)
    {
    case ShaderPropertyType::Float:
        floatValue = value.x;
        break;
    case ShaderPropertyType::Color:
        colorValue = material->GetColor(propertyName);
        break;
    case ShaderPropertyType::Vector:
        vectorValue = {value.x, value.y, value.z};
        break;
    case ShaderPropertyType::Texture:
        textureValue = material->MainTexture();
        break;
    }
    // Caching what was just read keeps the next LateUpdate from writing an unchanged value.
    cachedValue = AnimatedValue();
    cachedTextureValue = textureValue;
}

void UIShaderAnimationAdapter::Start()
{
    if (!lumoComponent || !lumoComponent->GetMaterial())
        return;
    // The component gets its own copy, so the animated values do not reach others that use the
    // same material.
    ownMaterial = lumoComponent->GetMaterial()->Clone();
    lumoComponent->SetMaterial(*ownMaterial);
}

// Brings each type to four components so that one cache and one comparison serve them all. A float
// of 0.5 becomes {0.5, 0, 0, 0}. Textures are compared separately.
Vector4 UIShaderAnimationAdapter::AnimatedValue() const
{
    if (propertyType == ShaderPropertyType::Color)
        return {colorValue.r, colorValue.g, colorValue.b, colorValue.a};
    if (propertyType == ShaderPropertyType::Vector)
        return {vectorValue.x, vectorValue.y, vectorValue.z, 0};
    return {floatValue, 0, 0, 0};
}

void UIShaderAnimationAdapter::LateUpdate()
{
    if (!isValid)
        return;
    Material& material = *lumoComponent->GetMaterial();
    if (propertyType == ShaderPropertyType::Texture)
    {
        // The exchange stores the new value and returns the old one for the comparison, so a
        // change is written once. The same holds for the branch below: with 0.2 cached and 0.5 in
        // the field, 0.5 is cached and written, and the next frame finds them equal.
        if (std::exchange(cachedTextureValue, textureValue) != textureValue)
            material.SetMainTexture(textureValue);
    }
    else if (std::exchange(cachedValue, AnimatedValue()) != AnimatedValue())
        material.SetVector(propertyName, cachedValue);
}

} // namespace glimmets
