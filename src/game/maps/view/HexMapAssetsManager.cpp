/*
 * Turns prop and decoration ids into asset paths and assets for one world. InitializeDatabase must
 * run first, since it sets the world that the lookups read. The prop getters ask the world for a
 * path and fetch through a cache keyed by that path, while GetDecorationsPath only builds a
 * string.
 */
#include "game/maps/view/HexMapAssetsManager.h"

#include "engine/core/Strings.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"

namespace glimmets
{
namespace
{
constexpr auto resourcePathPrefix = "/_BundledAssets/";
constexpr auto decoratorFullPathFormat = "{0}{1}.prefab";
} // namespace

REGISTER_TYPE(HexMapAssetsManager, Component);

void HexMapAssetsManager::Describe(Type<HexMapAssetsManager>& type)
{
    type.Field("worldID", &HexMapAssetsManager::worldID);
    type.OptionalField("conqueredEffectPrefab", &HexMapAssetsManager::conqueredEffectPrefab);
}

void HexMapAssetsManager::InitializeDatabase()
{
    *instance = this;
    worldData = BattleManager::Data()->World(worldID);
}

std::string HexMapAssetsManager::GetDecorationsPath(const std::string& decoratorID) const
{
    if (!worldData || !worldData->IsLoaded() || decoratorID.empty())
        return {};
    // Drops the bundle prefix and adds no separator: "/_BundledAssets/Deco/" with "tree" gives
    // "Deco/tree.prefab", so the world's path has to end in a slash.
    return fmt::format(decoratorFullPathFormat, Strings::Replace(worldData->DecorationsPath(), resourcePathPrefix, ""),
                       decoratorID);
}

template <class T>
Handle<T> HexMapAssetsManager::EnsureCachedAsset(const std::string& path)
{
    // Indexing adds a null entry for a new path. A fetch that gives null leaves it so, and the
    // next call tries again.
    Handle<Object>& cached = cachedPrefabs[path];
    if (!cached)
        cached = VAMAPI::GetAsset<T>(path);
    return cached.As<T>();
}

Handle<HexMap::TileModel> HexMapAssetsManager::GetTileModelPrefab(const std::string& propID)
{
    const auto prefab = EnsureCachedAsset<SceneObject>(worldData->GetTileModelPrefabPath(propID));
    return prefab ? prefab->GetComponent<HexMap::TileModel>() : nullptr;
}

Handle<Material> HexMapAssetsManager::GetTileMaterial(const std::string& propID)
{
    return EnsureCachedAsset<Material>(worldData->GetTileMaterialPath(propID));
}

Handle<Material> HexMapAssetsManager::GetSelectorMaterial(const std::string& propID)
{
    return EnsureCachedAsset<Material>(worldData->GetSelectorMaterialPath(propID));
}

} // namespace glimmets
