#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine
{

// What particles and trails share: a texture, a way of blending, and a colour that changes with age. A material is
// optional, and its texture then counts instead.
class EffectRenderer : public Renderer
{
public:
    static void Describe(Type<EffectRenderer>& type);

    Handle<Texture> texture;
    bool additive = false;
    Curve alphaOverLife{1};
    // How far the colour is washed to white, which makes it look hot.
    Curve whiteOverLife{0};

protected:
    DrawStyle Style() const;
    Color ColorAt(Color base, float normalizedAge) const;
    float UnitScale() const;
};

} // namespace engine
