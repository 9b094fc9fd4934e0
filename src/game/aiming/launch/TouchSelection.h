// The touch target that each hero and villain carries, by which a tap finds the actor.
#pragma once

#include "engine/scene/Component.h"
#include "game/actors/core/DataComponent.h"

namespace glimmets
{

class PrefabCacheInstance;

class ActorTouchSelector : public Component
{
public:
    const Handle<Actor>& GetActor() const { return actor; }
    void AssignActor(const Handle<Actor>& owner) { actor = owner; }

private:
    Handle<Actor> actor;
};

class TouchSelectionDataComponent : public DataComponent
{
public:
    static constexpr const char* actorSelectionPrefabPath = "Characters/Heroes/p_HeroSelector";

private:
    void OnPostInitialize() override { AttachTouchSelector(); }
    void OnShutdown() override;
    void AttachTouchSelector();

    Handle<PrefabCacheInstance> instance;
};

} // namespace glimmets
