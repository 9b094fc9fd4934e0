// Makes a scene object a battle entity. All that an actor knows and does lives in its data components, behaviours,
// status effects and brain; the actor passes each lifecycle call on to them in a fixed order.
// Only the actor factory builds one, and only the actor manager spawns and discards it.
#pragma once

#include "game/actors/core/ActorCategories.h"
#include "game/actors/core/BehaviourCollection.h"
#include "game/actors/core/DataCollection.h"
#include "game/actors/creation/ActorCreationFilter.h"
#include "game/assets/AssetsRegistrar.h"

namespace glimmets
{

class Brain;
class StatusEffectCollection;

class Actor final : public Component, public IPublicAssetsBucket
{
public:
    Actor();
    ~Actor() override;

    // The actor's key in the actor list.
    const std::string& Tag() const { return tag; }
    ActorCategory Category() const { return category; }
    ActorFilterType FilterState() const { return filterState; }
    void AssignIdentity(std::string actorTag, ActorCategory actorCategory, ActorFilterType filter);

    DataCollection& Data() { return data; }
    const DataCollection& Data() const { return data; }
    BehaviourCollection& Behaviours() { return behaviours; }
    // Both are null but for heroes and villains that were built to fight.
    StatusEffectCollection* StatusEffects() const { return statusEffects.get(); }
    Brain* GetBrain() const { return brain.get(); }

    // Once per build.
    void Load();
    // At every spawn.
    void Initialize();
    void PostInitialize();
    // At every discard.
    void Shutdown();

    std::vector<std::string> GetByproductAssets() const;

    bool operator==(const SceneObject& sceneObject) const { return &GetObject() == &sceneObject; }

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string tag;
    ActorCategory category = ActorCategory::Hero;
    ActorFilterType filterState = ActorFilterType::Combat;
    DataCollection data;
    BehaviourCollection behaviours;
    std::unique_ptr<StatusEffectCollection> statusEffects;
    std::unique_ptr<Brain> brain;
};

using ActorList = std::vector<Handle<Actor>>;

} // namespace glimmets
