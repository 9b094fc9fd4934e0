// An actor's behaviours, one per class. They always run in the order of their class names, ignoring case.
#pragma once

#include "game/actors/core/BehaviourID.h"

namespace glimmets
{

class Actor;
class ActorCreationFilter;
class ActorData;
class BehaviourBase;

class BehaviourCollection
{
public:
    explicit BehaviourCollection(Actor& owner);
    ~BehaviourCollection();

    // Replaces an earlier behaviour of the same class.
    BehaviourBase& Add(std::unique_ptr<BehaviourBase> behaviour);
    template <class T>
    T& AddBehaviour()
    {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    // Drops the present behaviours, and makes those of the definition that the filter allows.
    void BuildFromActorData(const ActorData& actorData, const ActorCreationFilter& creationFilter);

    BehaviourBase* TryGet(const std::type_info& type) const;
    bool Contains(const std::type_info& type) const { return TryGet(type) != nullptr; }
    std::vector<BehaviourBase*> GetBehavioursWithAttributes(EBehaviourAttributes attributes) const;
    // What the data-attached behaviours need, the actor lacks, and no attribute set would provide.
    std::vector<const TypeInfo*> CollectMissingDataComponentTypes() const;
    void CollectByproductAssets(std::vector<std::string>& assets) const;

    void Load();
    void Initialize();
    void PostInitialize();
    void OnActorEnable();
    void Update();
    void OnActorDisable();
    void Shutdown();
    void OnActorDestroy();

    void RegisterBehaviourBlocker(const void* blocker, const std::type_info& behaviourType);
    void UnregisterBehaviourBlocker(const void* blocker, const std::type_info& behaviourType);
    void RegisterBehaviourBlocker(const void* blocker, EBehaviourAttributes attributes);
    void UnregisterBehaviourBlocker(const void* blocker, EBehaviourAttributes attributes);

private:
    BehaviourBase& Get(const std::type_info& type) const;
    void ForEach(void (BehaviourBase::*call)());

    Actor& actor;
    std::vector<std::unique_ptr<BehaviourBase>> behaviours;
};

} // namespace glimmets
