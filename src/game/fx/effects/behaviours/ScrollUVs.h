#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Slides a texture across its object, on the renderer's own copy of the material.
class ScrollUVs : public Component
{
public:
    static void Describe(Type<ScrollUVs>& type);

    void Update() override;

    // A renderer has one material, so this picks among the object's renderers.
    int materialIndex = 0;
    Vector2 uvAnimationRate;
    std::string textureName = "_MainTex";

private:
    Vector2 uvOffset;
};

} // namespace glimmets
