// The base of the states that run a battle's flow, with the questions that they all ask of it.
#pragma once

#include "game/actors/events/ActorEventManager.h"
#include "game/battle/machine/GameStateMachine.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets::GameStates::Arena::Common
{

class ArenaState : public GameState
{
public:
    using GameState::GameState;

protected:
    ArenaData& Battle() const { return Require(stateMachine.GetArenaData(), "battle data"); }
    ArenaTurnData& Turn() const { return Battle().turnData; }
    ArenaStateData& Progress() const { return Battle().stateData; }

    bool IsAnEnemyAlive() const { return Battle().teamData.EnemyTeam()->GetAliveMemberCount() > 0; }
    // With another stage to come.
    bool IsStageCleared() const { return !IsAnEnemyAlive() && !Progress().CurrentStageIsFinalStage(); }
    bool IsWaitlistEmpty() const { return !Battle().gameStateWaitlist.HasReferences(); }
    // Nothing moves and nothing is busy.
    bool IsSettled() const;

    // What happens to the selected actor after its launch, in this order. Its turn may have cost it its life.
    void AnnouncePostLaunch() const;
    void AdvanceStatusEffects() const;
    void AnnounceTurnEnd() const;

    template <class Kind>
    static void Broadcast(PayloadRef payload = {})
    {
        ActorEventManager::Instance().FireBroadcastEvent<Kind>(payload);
    }
};

} // namespace glimmets::GameStates::Arena::Common
