#include "game/actors/core/Actor.h"

#include "game/actors/events/ActorEventManager.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/aiming/ai/Brain.h"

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
    const bool isUnit = category == ActorCategory::Hero || category == ActorCategory::Villain;
    const bool fights = filterState == ActorFilterType::Combat || filterState == ActorFilterType::LiberationCombat;
    if (!isUnit || !fights)
        return;
    statusEffects = std::make_unique<StatusEffectCollection>(*this);
    brain = std::make_unique<Brain>(*this);
}

void Actor::Initialize()
{
    data.Initialize();
    behaviours.Initialize();
    if (statusEffects)
        statusEffects->Initialize();
    if (brain)
        brain->Initialize();
}

void Actor::PostInitialize()
{
    data.PostInitialize();
    behaviours.PostInitialize();
}

void Actor::OnEnable()
{
    behaviours.OnActorEnable();
    if (statusEffects)
        statusEffects->OnActorEnable();
}

void Actor::Update()
{
    behaviours.Update();
    if (statusEffects)
        statusEffects->Update();
    if (brain)
        brain->Update();
}

void Actor::OnDisable()
{
    if (statusEffects)
        statusEffects->OnActorDisable();
    behaviours.OnActorDisable();
}

void Actor::Shutdown()
{
    if (statusEffects)
        statusEffects->Shutdown();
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
