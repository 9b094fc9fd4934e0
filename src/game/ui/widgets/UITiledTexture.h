// A texture that repeats at its own pixel size instead of stretching, drawn with a material from the pool.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "game/Prelude.h"

namespace glimmets
{

class UITiledTexture : public TextureWidget
{
public:
    Handle<Material> GetMaterial() override;
    void Fill(WidgetGeometry& geometry) override;

private:
    void OnDisable() override;

    Handle<Material> mat;
};

} // namespace glimmets
