// The pedestal under a hero: one template for each rarity, coloured by element.
#pragma once

#include "game/Prelude.h"
#include "game/assets/AssetsRegistrar.h"

namespace glimmets
{

/// A place's pedestal, kept from one hero to the next while their rarity is the same.
class HeroBase
{
public:
    /// Without a rarity there is no pedestal. It must outlive the routine.
    Routine Spawn(AssetsRegistrar::Requester assetsBucket, Handle<Transform> baseLocator, std::string rarity,
                  std::string element);
    void Clear();
    const Handle<SceneObject>& Instance() const { return instance; }

private:
    Handle<SceneObject> instance;
    std::string prefabPath;
};

} // namespace glimmets
