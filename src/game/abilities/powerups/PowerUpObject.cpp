/*
 * Hands the icon path to the asset loader together with a callback, so the renderer keeps its old
 * texture until the load has finished and the callback swaps it.
 */
#include "game/abilities/powerups/PowerUpObject.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

REGISTER_TYPE(PowerUpObject);

void PowerUpObject::Describe(Type<PowerUpObject>& type)
{
    type.Field("iconRenderer", &PowerUpObject::iconRenderer);
}

void PowerUpObject::SetIcon(const std::string& iconPath)
{
    const auto show = [this, iconPath] { iconRenderer->texture = VAMAPI::GetAsset<Texture>(iconPath); };
    AssetsRegistrar::LoadAsset(PublicAssetsBucket::Find(*this), iconPath, {this, show});
}

} // namespace glimmets
