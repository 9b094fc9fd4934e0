/*
 * Keeps one pedestal and replaces it when the template's path changes; otherwise it just recolours
 * the one it has. An empty rarity gives an empty path, which clears the pedestal and ends the
 * routine.
 */
#include "game/heroes/portal/HeroBase.h"

#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/data/RarityDatabaseItem.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

Routine HeroBase::Spawn(AssetsRegistrar::Requester assetsBucket, Handle<Transform> baseLocator, std::string rarity,
                        std::string element)
{
    const std::string path =
        rarity.empty() ? "" : Database::Instance().GetItem<RarityDatabaseItem>().GetHeroBasePrefabPath(rarity);
    if (path != prefabPath)
        Clear();
    if (path.empty())
        co_return;
    // Awaited even when the pedestal is kept, so that the caller's bucket holds its assets.
    co_await AssetsRegistrar::LoadAssetsRoutine(assetsBucket, {path});
    if (!instance)
    {
        // Set together with the instance, so the path names the template that the pedestal came
        // from.
        prefabPath = path;
        instance = Instantiate(VAMAPI::GetAsset<SceneObject>(path), baseLocator);
        instance->SetLayerRecursively(baseLocator->GetObject().Layer());
    }
    if (const auto colors = instance->GetComponent<UIColorWidgetCollection>())
        colors->ShowColorType(element);
}

void HeroBase::Clear()
{
    prefabPath.clear();
    if (!instance)
        return;
    instance->SetActive(false);
    Destroy(std::exchange(instance, nullptr));
}

} // namespace glimmets
