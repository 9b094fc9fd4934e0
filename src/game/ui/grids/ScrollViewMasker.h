// Covers what lies just above and below a vertical scroll view, for content that its clipping does not reach.
#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"

namespace glimmets
{

class ScrollViewMasker : public Component
{
public:
    static void Describe(Type<ScrollViewMasker>& type);

    float zOffset = 0;
    Handle<Material> topMaskMaterial;
    Handle<Material> bottomMaskMaterial;

private:
    void Awake() override;
};

} // namespace glimmets
