/*
 * Adds up a texture offset from the rate and the frame time, and writes it to one renderer's
 * material every frame.
 */
#include "game/fx/effects/behaviours/ScrollUVs.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace glimmets
{

REGISTER_TYPE(ScrollUVs, Component);

void ScrollUVs::Describe(Type<ScrollUVs>& type)
{
    type.Field("materialIndex", &ScrollUVs::materialIndex);
    type.Field("uvAnimationRate", &ScrollUVs::uvAnimationRate);
    type.Field("textureName", &ScrollUVs::textureName);
}

void ScrollUVs::Update()
{
    uvOffset += uvAnimationRate * Time::DeltaTime();
    // An index past the last renderer throws, and so does a negative one, which the cast makes
    // huge.
    GetComponents<Renderer>()
        .at(static_cast<size_t>(materialIndex))
        ->GetMaterial()
        .SetTextureOffset(textureName, uvOffset);
}

} // namespace glimmets
