/*
 * Supplies the settled check and the announcements that a battle's states share. The announcements
 * read the selected actor anew on each call, so a change of selection between them changes whom
 * they concern.
 */
#include "game/battle/states/common/ArenaState.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/status/StatusEffectCollection.h"

namespace glimmets::GameStates::Arena::Common
{

bool ArenaState::IsSettled() const
{
    return IsWaitlistEmpty() && ActorUtils::AreAllActorsIdle();
}

void ArenaState::AnnouncePostLaunch() const
{
    if (const Handle<Actor> actor = Turn().CurrentlySelected())
        ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::ActorPostLaunch>(actor);
}

void ArenaState::AdvanceStatusEffects() const
{
    if (const Handle<Actor> actor = Turn().CurrentlySelected(); ActorUtils::IsActorAlive(actor))
        actor->StatusEffects()->AdvanceStatusEffects();
}

// Unlike AdvanceStatusEffects, this does not ask whether the actor is alive: a turn that killed it
// is still announced as ended.
void ArenaState::AnnounceTurnEnd() const
{
    const Handle<Actor> actor = Turn().CurrentlySelected();
    if (!actor)
        return;
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorTurnEnd>(actor);
    Broadcast<ActorEvents::ActorTurnEnd>(BasicActorPayload(actor));
}

} // namespace glimmets::GameStates::Arena::Common
