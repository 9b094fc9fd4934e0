/*
 * Turns the mesh's vertices into flat widget geometry in the widget's colour, leaving out their
 * depth.
 */
#include "game/ui/widgets/UI3D.h"

namespace glimmets
{

REGISTER_TYPE(UI3D, TextureWidget);

void UI3D::Describe(Type<UI3D>& type)
{
    type.Field("customMesh", &UI3D::customMesh);
}

void UI3D::Fill(WidgetGeometry& geometry)
{
    const auto& vertices = customMesh->Vertices();
    // Only whole quads: of 10 vertices the first 8 are taken.
    for (const Vertex& vertex : std::span(vertices).first(vertices.size() / 4 * 4))
        geometry.vertices.push_back({{vertex.position.x, vertex.position.y}, {}, color});
}

} // namespace glimmets
