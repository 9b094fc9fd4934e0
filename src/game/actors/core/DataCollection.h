// An actor's data components, one per exact type, in the order in which they were added.
#pragma once

#include "game/actors/core/DataComponent.h"

namespace glimmets
{

class ActorCreationFilter;
class ActorData;

class DataCollection
{
public:
    explicit DataCollection(Actor& owner) : actor(owner) {}

    // Replaces an earlier component of the same type.
    DataComponent& Add(std::unique_ptr<DataComponent> component);
    template <class T>
    T& FactoryAdd()
    {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    void FactoryAddFromTypes(const std::vector<const TypeInfo*>& types);
    // Adds a component for each of the definition's sets that the filter allows; those already here stay as they are.
    void BuildFromActorData(const ActorData& actorData, const ActorCreationFilter& creationFilter);

    // A component of a subclass of T is not found under T.
    template <class T>
    T* TryGet() const
    {
        return static_cast<T*>(TryGet(typeid(T)));
    }
    template <class T>
    T& Get() const
    {
        return static_cast<T&>(Get(typeid(T)));
    }
    template <class T>
    bool Contains() const
    {
        return Contains(typeid(T));
    }
    template <class T>
    void Remove()
    {
        Remove(typeid(T));
    }
    DataComponent* TryGet(const std::type_info& type) const;
    DataComponent& Get(const std::type_info& type) const;
    bool Contains(const std::type_info& type) const { return TryGet(type) != nullptr; }
    void Remove(const std::type_info& type);
    std::vector<DataComponent*> All() const;

    void Load() { ForEach(&DataComponent::Load); }
    void Initialize() { ForEach(&DataComponent::Initialize); }
    void PostInitialize() { ForEach(&DataComponent::PostInitialize); }
    void Shutdown() { ForEach(&DataComponent::Shutdown); }
    void OnActorDestroy() { ForEach(&DataComponent::OnActorDestroyBase); }
    void CollectByproductAssets(std::vector<std::string>& assets) const;

private:
    void ForEach(void (DataComponent::*call)());

    // Keyed by the address of the type: the program is one module, and this look-up is the battle's hottest.
    OrderedMap<const std::type_info*, std::unique_ptr<DataComponent>> dataComponents;
    Actor& actor;
};

} // namespace glimmets
