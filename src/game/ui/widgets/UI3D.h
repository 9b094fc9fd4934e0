// A widget whose geometry is the vertex list of a mesh, four to a quad.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/widgets/TextureWidget.h"
#include "game/Prelude.h"

namespace glimmets
{

class UI3D : public TextureWidget
{
public:
    static void Describe(Type<UI3D>& type);

    void Fill(WidgetGeometry& geometry) override;

    Handle<Mesh> customMesh;
};

} // namespace glimmets
