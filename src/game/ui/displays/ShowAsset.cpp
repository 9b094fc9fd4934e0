/*
 * Both functions give AssetsRegistrar an asset id and a callback for when it has loaded; they
 * differ in whose name the load is made.
 */
#include "game/ui/displays/ShowAsset.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

void LoadShared(Component& owner, const std::string& assetId, std::function<void()> onLoaded)
{
    const Handle<Component> bucket = PublicAssetsBucket::Find(owner);
    AssetsRegistrar::LoadAsset(bucket ? bucket.Get() : &owner, assetId, {&owner, std::move(onLoaded)});
}

void ShowTexture(Component& owner, const Handle<TextureWidget>& widget, const std::string& assetId)
{
    // Cleared first, so the previous texture does not stay up during the load and an empty id
    // leaves the widget blank.
    widget->SetMainTexture(nullptr);
    if (assetId.empty())
        return;
    const auto show = [widget, assetId] { widget->SetMainTexture(VAMAPI::GetAsset<Texture>(assetId)); };
    AssetsRegistrar::LoadAsset(&owner, assetId, {widget, show});
}

} // namespace glimmets
