/*
 * Holds an actor's data components by exact type and builds them from its definition's attribute
 * sets. Components enter through Add, which retires what it replaces and assigns the actor, and
 * the lifecycle calls go through ForEach over the list from All. BuildFromActorData gives a
 * component its attribute set before adding it, so an XmlDataComponent that rejects the set throws
 * without being stored.
 */
#include "game/actors/core/DataCollection.h"

#include "game/actors/core/Actor.h"
#include "game/data/actors/ActorData.h"

namespace glimmets
{

DataComponent& DataCollection::Add(std::unique_ptr<DataComponent> component)
{
    DataComponent& added = Require(component, "data component");
    // The reference taken above stays good, since the move passes on the pointer and leaves the
    // object in place.
    if (auto replaced = std::exchange(dataComponents[&typeid(added)], std::move(component)))
        Retire(std::move(replaced));
    added.AssignActor(actor);
    return added;
}

void DataCollection::FactoryAddFromTypes(const std::vector<const TypeInfo*>& types)
{
    for (const TypeInfo* type : types)
        Add(type->Create<DataComponent>());
}

void DataCollection::BuildFromActorData(const ActorData& actorData, const ActorCreationFilter& creationFilter)
{
    for (const auto& set : actorData.GetAllAttributeSets())
    {
        const TypeInfo& type = set->AssociatedDataComponentType();
        // If two sets name the same allowed component type, the earlier wins, as the later finds
        // it present.
        if (Contains(type.Id()) || !creationFilter.CheckIfAllowed(type))
            continue;
        auto component = type.Create<DataComponent>();
        auto* xmlBacked = dynamic_cast<IXmlDataComponent*>(component.get());
        if (!xmlBacked)
            throw InvalidCastError(type.Name() + " cannot be built from an attribute set");
        xmlBacked->AssignAttributeSet(set);
        Add(std::move(component));
    }
}

DataComponent* DataCollection::TryGet(const std::type_info& type) const
{
    const auto* component = dataComponents.Find(&type);
    return component ? component->get() : nullptr;
}

DataComponent& DataCollection::Get(const std::type_info& type) const
{
    if (DataComponent* component = TryGet(type))
        return *component;
    throw KeyNotFoundError(fmt::format("The actor '{}' has no {}", actor.Tag(), ReadableName(type)));
}

void DataCollection::Remove(const std::type_info& type)
{
    if (!Contains(type))
        return;
    // Shut down while still registered, so that OnShutdown can look the component up here.
    Get(type).Shutdown();
    Retire(std::move(dataComponents[&type]));
    dataComponents.erase(&type);
}

std::vector<DataComponent*> DataCollection::All() const
{
    std::vector<DataComponent*> all;
    for (const auto& [type, component] : dataComponents)
        all.push_back(component.get());
    return all;
}

void DataCollection::ForEach(void (DataComponent::*call)())
{
    // All copies the pointers first, so a component added during the calls does not upset the loop
    // and misses this round.
    for (DataComponent* component : All())
        (component->*call)();
}

void DataCollection::CollectByproductAssets(std::vector<std::string>& assets) const
{
    for (const DataComponent* component : All())
        for (std::string& asset : component->GetByproductAssets())
            assets.push_back(std::move(asset));
}

} // namespace glimmets
