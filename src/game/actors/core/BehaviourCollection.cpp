#include "game/actors/core/BehaviourCollection.h"

#include "game/actors/core/BehaviourBase.h"
#include "game/data/actors/ActorData.h"

#include <strings.h>

namespace glimmets
{

BehaviourCollection::BehaviourCollection(Actor& owner) : actor(owner) {}

BehaviourCollection::~BehaviourCollection() = default;

BehaviourBase& BehaviourCollection::Add(std::unique_ptr<BehaviourBase> behaviour)
{
    const BehaviourID id = Require(behaviour, "behaviour").ID();
    const std::string key = id.ToString();
    const auto place = std::partition_point(behaviours.begin(), behaviours.end(), [&](const auto& each) {
        return strcasecmp(each->ID().ToString().c_str(), key.c_str()) < 0;
    });
    if (place == behaviours.end() || (*place)->ID() != id)
        return **behaviours.insert(place, std::move(behaviour));
    Retire(std::exchange(*place, std::move(behaviour)));
    return **place;
}

void BehaviourCollection::BuildFromActorData(const ActorData& actorData, const ActorCreationFilter& creationFilter)
{
    for (auto& dropped : std::exchange(behaviours, {}))
        Retire(std::move(dropped));
    for (const TypeInfo* type : actorData.BehaviourTypes())
        if (creationFilter.CheckIfAllowed(*type))
            Add(type->Create<BehaviourBase>());
}

BehaviourBase* BehaviourCollection::TryGet(const std::type_info& type) const
{
    for (const auto& behaviour : behaviours)
        if (behaviour->ID() == BehaviourID(type))
            return behaviour.get();
    return nullptr;
}

BehaviourBase& BehaviourCollection::Get(const std::type_info& type) const
{
    if (BehaviourBase* behaviour = TryGet(type))
        return *behaviour;
    throw KeyNotFoundError(fmt::format("The actor '{}' has no {}", actor.Tag(), ReadableName(type)));
}

std::vector<BehaviourBase*> BehaviourCollection::GetBehavioursWithAttributes(EBehaviourAttributes attributes) const
{
    std::vector<BehaviourBase*> matching;
    for (const auto& behaviour : behaviours)
        if (HasFlag(behaviour->Attributes(), attributes))
            matching.push_back(behaviour.get());
    return matching;
}

std::vector<const TypeInfo*> BehaviourCollection::CollectMissingDataComponentTypes() const
{
    std::vector<const TypeInfo*> missing;
    for (const auto& behaviour : behaviours)
        if (const auto* attached = dynamic_cast<const IDataAttachedBehaviour*>(behaviour.get()))
        {
            const TypeInfo& type = attached->DataComponentClassType();
            if (!actor.Data().Contains(type.Id()) && !type.IsA<IXmlDataComponent>())
                missing.push_back(&type);
        }
    return missing;
}

void BehaviourCollection::CollectByproductAssets(std::vector<std::string>& assets) const
{
    for (const auto& behaviour : behaviours)
        for (std::string& asset : behaviour->GetByproductAssets())
            assets.push_back(std::move(asset));
}

void BehaviourCollection::ForEach(void (BehaviourBase::*call)())
{
    // By index: an action may discard this actor and have it rebuilt while the walk goes on.
    for (size_t i = 0; i < behaviours.size(); ++i)
        (behaviours[i].get()->*call)();
}

void BehaviourCollection::Load()
{
    for (const auto& behaviour : behaviours)
        behaviour->Load(actor);
}

void BehaviourCollection::Initialize()
{
    ForEach(&BehaviourBase::Initialize);
}

void BehaviourCollection::PostInitialize()
{
    ForEach(&BehaviourBase::PostInitialize);
}

void BehaviourCollection::OnActorEnable()
{
    ForEach(&BehaviourBase::OnActorEnable);
}

void BehaviourCollection::Update()
{
    ForEach(&BehaviourBase::Update);
}

void BehaviourCollection::OnActorDisable()
{
    ForEach(&BehaviourBase::OnActorDisable);
}

void BehaviourCollection::Shutdown()
{
    ForEach(&BehaviourBase::Shutdown);
}

void BehaviourCollection::OnActorDestroy()
{
    ForEach(&BehaviourBase::OnActorDestroyBase);
}

void BehaviourCollection::RegisterBehaviourBlocker(const void* blocker, const std::type_info& behaviourType)
{
    Get(behaviourType).AddBlocker(blocker);
}

void BehaviourCollection::UnregisterBehaviourBlocker(const void* blocker, const std::type_info& behaviourType)
{
    Get(behaviourType).RemoveBlocker(blocker);
}

void BehaviourCollection::RegisterBehaviourBlocker(const void* blocker, EBehaviourAttributes attributes)
{
    for (BehaviourBase* behaviour : GetBehavioursWithAttributes(attributes))
        behaviour->AddBlocker(blocker);
}

void BehaviourCollection::UnregisterBehaviourBlocker(const void* blocker, EBehaviourAttributes attributes)
{
    for (BehaviourBase* behaviour : GetBehavioursWithAttributes(attributes))
        behaviour->RemoveBlocker(blocker);
}

} // namespace glimmets
