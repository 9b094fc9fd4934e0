#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace glimmets
{

// Lets clips drive a colour of the material of the renderer beside it.
class AnimatedMaterialColor : public Component
{
public:
    static void Describe(Type<AnimatedMaterialColor>& type);

    void Awake() override;
    void Update() override { material->SetColor(shaderColorName, color); }

    Color color = Color::white;
    std::string shaderColorName = "_Color";

private:
    Handle<Material> material;
};

} // namespace glimmets
