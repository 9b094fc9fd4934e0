// Hands out the models, materials and decorations of one world's tiles. They must have been loaded.
#pragma once

#include "engine/render/Material.h"
#include "game/maps/view/TileModel.h"
#include "game/net/services/EWorldType.h"

namespace glimmets
{

class BaseWorldData;

class HexMapAssetsManager : public Component
{
public:
    static void Describe(Type<HexMapAssetsManager>& type);
    // That of the map prepared last: a closed map can linger for a frame beside the next one.
    static HexMapAssetsManager& Instance() { return **instance; }

    // Binds the world, and makes this the instance.
    void InitializeDatabase();

    // Empty without an id, or while the world is not loaded.
    std::string GetDecorationsPath(const std::string& decoratorID) const;
    // These throw for a prop that the world lacks.
    Handle<HexMap::TileModel> GetTileModelPrefab(const std::string& propID);
    Handle<Material> GetTileMaterial(const std::string& propID);
    Handle<Material> GetSelectorMaterial(const std::string& propID);
    const Handle<SceneObject>& GetConqueredEffectPrefab() const { return conqueredEffectPrefab; }

private:
    template <class T>
    Handle<T> EnsureCachedAsset(const std::string& path);

    static inline RunState<Handle<HexMapAssetsManager>> instance;

    EWorldType worldID = EWorldType::Campaign;
    Handle<SceneObject> conqueredEffectPrefab;
    std::map<std::string, Handle<Object>> cachedPrefabs;
    Handle<BaseWorldData> worldData;
};

} // namespace glimmets
