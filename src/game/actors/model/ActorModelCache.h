// Keeps the models of discarded actors, by tag and evolution level, and the materials that models have asked for.
#pragma once

#include "game/actors/model/ActorModel.h"

namespace glimmets
{

class ActorModelCache : public Singleton<ActorModelCache>
{
public:
    // The last one cached, active under the parent; null when there is none.
    std::unique_ptr<ActorModel> TryFetch(const std::string& actorTag, int evoLevel, Transform& parent);
    void Cache(const std::string& actorTag, int evoLevel, std::unique_ptr<ActorModel> model);
    void Clear();
    // Empty when the path holds no material.
    Handle<Material> GetOrLoadMaterial(const std::string& materialPath);

    void Reset(SingletonResetMode resetMode) override;

private:
    static constexpr const char* cacheParentName = "ActorModelCache";

    std::map<std::pair<std::string, int>, std::vector<std::unique_ptr<ActorModel>>> modelCache;
    std::map<std::string, Handle<Material>> materialCache;
    Handle<CacheHome> cacheHome = CacheHome::Create(cacheParentName);
};

} // namespace glimmets
