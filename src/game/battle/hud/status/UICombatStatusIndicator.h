// The ring on the floor round a hero or villain: whose side it is on, whether it may still act, is selected or aimed
// at.
#pragma once

#include "engine/animation/Animator.h"
#include "game/battle/hud/ActorSubscriptions.h"

namespace glimmets
{

class UICombatStatusIndicator : public Component
{
public:
    struct State
    {
        bool available = false;
        bool selected = false;
        bool targeted = false;
        bool allyTurn = false;
        bool playerOwned = false;
    };

    static void Describe(Type<UICombatStatusIndicator>& type);

    void AssignActor(const Handle<Actor>& owner);
    // Shows the state at once, also in an animator that has been reset.
    void Reinitialize();
    void Shutdown();

    void OnEnable() override;
    void OnDisable() override { UnsubscribeFromEvents(); }

private:
    struct ParamIds
    {
        static constexpr ParameterId Available = "Available";
        static constexpr ParameterId Selected = "Selected";
        static constexpr ParameterId Targeted = "Targeted";
        static constexpr ParameterId AllyTurn = "AllyTurn";
        static constexpr ParameterId PlayerOwned = "PlayerOwned";
        static constexpr ParameterId Reinitialize = "Reinitialize";
    };

    void SubscribeToEvents();
    void UnsubscribeFromEvents() { subscriptions.Clear(); }
    void Set(bool State::* flag, bool value);
    void WriteState() const;

    void OnBeginStageTransition() { Set(&State::available, false); }
    void OnActorTurnEnd() { Set(&State::available, false); }
    void OnActorUntargeted() { Set(&State::targeted, false); }
    void OnActorSelection(const ActorEvent& event);
    void OnActorTargeted(const ActorEvent& event);
    void OnStatusEffectApplied();
    void OnBeginRound();

    Handle<Animator> animator;
    Handle<Actor> actor;
    State state;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
