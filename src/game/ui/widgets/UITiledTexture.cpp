/*
 * Borrows a material from MaterialManager on first need, once there is a texture, and keeps it
 * until the widget is disabled. Without one, Fill draws nothing.
 */
#include "game/ui/widgets/UITiledTexture.h"

#include "engine/render/Texture.h"
#include "game/ui/menus/MaterialManager.h"

namespace glimmets
{

REGISTER_TYPE(UITiledTexture, TextureWidget);

Handle<Material> UITiledTexture::GetMaterial()
{
    if (!mat && MainTexture())
        mat = MaterialManager::Instance().GetMaterial(*this, MainTexture(), Shader::Interface());
    return mat;
}

void UITiledTexture::OnDisable()
{
    // The manager may be gone already.
    if (mat && MaterialManager::Exists())
        MaterialManager::Instance().ReturnMaterial(*this, mat);
    mat = nullptr;
}

void UITiledTexture::Fill(WidgetGeometry& geometry)
{
    if (!GetMaterial())
        return;
    const Rect area = LocalRect();
    // An area 256 wide with a texture 64 wide and an XMax of 1 ends at 4, which is four repeats.
    const Vector2 far{uvRect.XMax() * area.width / float(MainTexture()->Width()),
                      uvRect.YMax() * area.height / float(MainTexture()->Height())};
    geometry.AddQuad(area, Rect::FromMinMax(uvRect.Min(), far), color);
}

} // namespace glimmets
