#pragma once

#include "engine/render/Material.h"
#include "engine/widgets/TextureWidget.h"
#include "game/Prelude.h"

namespace glimmets
{

// Lets clips drive one property of a widget's material. The widget gets its own copy of the material.
class UIShaderAnimationAdapter : public Component
{
public:
    enum class ShaderPropertyType
    {
        Float,
        Color,
        Vector,
        Texture
    };

    static void Describe(Type<UIShaderAnimationAdapter>& type);

    void Awake() override { RefreshState(); }
    void Start() override;
    void LateUpdate() override;
    // Takes the property's present value from the material; without such a property the adapter does nothing.
    void RefreshState();

    Handle<TextureWidget> lumoComponent;
    std::string propertyName;
    ShaderPropertyType propertyType = ShaderPropertyType::Float;
    float floatValue = 0;
    Color colorValue = Color::white;
    Vector3 vectorValue;
    Handle<Texture> textureValue;

private:
    // The animated value of the chosen type, in the form that a material keeps.
    Vector4 AnimatedValue() const;

    bool isValid = false;
    Vector4 cachedValue;
    Handle<Texture> cachedTextureValue;
    std::unique_ptr<Material> ownMaterial;
};

ENUM_NAMES(UIShaderAnimationAdapter::ShaderPropertyType, Float, Color, Vector, Texture)

} // namespace glimmets
