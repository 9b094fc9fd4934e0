#include "game/actors/core/Actor.h"

#include "game/actors/events/ActorEventManager.h"

namespace glimmets
{

REGISTER_TYPE(Actor, Component);

Actor::Actor() : data(*this), behaviours(*this) {}

Actor::~Actor() = default;

void Actor::AssignIdentity(std::string actorTag, ActorCategory actorCategory, ActorFilterType filter)
{
    tag = std::move(actorTag);
    category = actorCategory;
    filterState = filter;
}

void Actor::Load()
{
    data.Load();
    behaviours.Load();
    // TODO(wire): a hero or villain built for (liberation) combat gets a new StatusEffectCollection, then a new Brain
}

void Actor::Initialize()
{
    data.Initialize();
    behaviours.Initialize();
    // TODO(wire): StatusEffectCollection::Initialize
    // TODO(wire): Brain::Initialize
}

void Actor::PostInitialize()
{
    data.PostInitialize();
    behaviours.PostInitialize();
}

void Actor::OnEnable()
{
    behaviours.OnActorEnable();
    // TODO(wire): StatusEffectCollection::OnActorEnable
}

void Actor::Update()
{
    behaviours.Update();
    // TODO(wire): StatusEffectCollection::Update
    // TODO(wire): Brain::Update
}

void Actor::OnDisable()
{
    // TODO(wire): StatusEffectCollection::OnActorDisable
    behaviours.OnActorDisable();
}

void Actor::Shutdown()
{
    // TODO(wire): StatusEffectCollection::Shutdown
    behaviours.Shutdown();
    data.Shutdown();
    ActorEventManager::Instance().UnsubscribeAllDirectEventsForActor(this);
    AssetsRegistrar::UnloadBucket(this);
}

void Actor::OnDestroy()
{
    behaviours.OnActorDestroy();
    data.OnActorDestroy();
}

std::vector<std::string> Actor::GetByproductAssets() const
{
    std::vector<std::string> assets;
    behaviours.CollectByproductAssets(assets);
    data.CollectByproductAssets(assets);
    return assets;
}

} // namespace glimmets
