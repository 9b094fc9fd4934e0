/*
 * Shows an actor as a child of this widget, either one that it creates from a tag or one handed to
 * it. ownsActor tells the two apart: only a created actor is discarded when another takes its
 * place.
 */
#include "game/heroes/widgets/UIGlimmet.h"

#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEvents.h"

namespace glimmets
{

REGISTER_TYPE(UIGlimmet, Component);

void UIGlimmet::SetActor(const std::string& actorTag)
{
    SetActor(ActorManager::Instance().GetNewActor(actorTag, ActorCategory::Hero, PlayerHeroActorConfiguration(),
                                                  ActorFilterType::UI));
    // Set after the call, because Release() inside it resets the flag.
    ownsActor = true;
}

void UIGlimmet::SetActor(const Handle<Actor>& shown)
{
    // Clean() has to come before Release(), which clears the actor and the ownership flag that
    // Clean() reads.
    Clean();
    Release();
    actor = shown;
    actor->GetTransform().SetParent(GetTransform());
    SetTransform();
    actor->GetObject().SetLayerRecursively(Layers::NameToLayer("Glimmet"));
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ActorDiscarded>(
        actor, {this, &UIGlimmet::OnActorDiscarded});
}

void UIGlimmet::SetTransform()
{
    actor->GetTransform().ResetLocal();
}

void UIGlimmet::Show(EGlimmetRevealType, bool)
{
    // Without an actor the widget stays as it is. Both arguments are ignored.
    if (actor)
        GetObject().SetActive(true);
}

void UIGlimmet::Clean()
{
    // Instance() is reached only after the checks that the application still runs and the manager
    // exists. An actor that is no longer registered is not discarded again.
    if (actor && ownsActor && !applicationTerminated && ActorManager::Exists() &&
        ActorManager::Instance().IsRegistered(actor))
        ActorManager::Instance().DiscardActor(actor);
}

void UIGlimmet::Release()
{
    if (actor)
        ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::ActorDiscarded>(
            actor, {this, &UIGlimmet::OnActorDiscarded});
    actor = nullptr;
    ownsActor = false;
}

} // namespace glimmets
