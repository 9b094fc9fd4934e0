#include "game/fx/animation/AnimationStateMachine.h"

#include "engine/animation/Animation.h"
#include "game/actors/units/BossDataComponent.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationStateBase.h"

namespace glimmets
{

AnimationStateMachine::AnimationStateMachine() = default;

AnimationStateMachine::~AnimationStateMachine() = default;

void AnimationStateMachine::Load(AnimationDataComponent& data)
{
    animationData = &data;
    actor = data.MyActor();
    classification = DetermineClassification(*actor);
    BuildAnimationStates();
}

AnimationStateMachine::MachineClassification AnimationStateMachine::DetermineClassification(const Actor& actor)
{
    if (actor.Category() == ActorCategory::Hero)
        return MachineClassification::Hero;
    if (actor.Category() != ActorCategory::Villain)
        return MachineClassification::None;
    return actor.Data().Contains<BossDataComponent>() ? MachineClassification::Boss : MachineClassification::Villain;
}

void AnimationStateMachine::AddAnimationState(std::unique_ptr<AnimationStateBase> state)
{
    const AnimStateID id = state->ID();
    animStateDict.Add(id, std::move(state));
}

void AnimationStateMachine::Initialize(const Handle<Animation>& animationComponent)
{
    currentState = nullptr;
    actorHasDied = false;
    animationComponent->Rebind();
    animClipPlayer = std::make_unique<AnimClipPlayer>(*animationData, animationComponent);
    for (const auto& [id, state] : animStateDict)
        state->Initialize(actor, *this);

    ActorEventManager& events = ActorEventManager::Instance();
    events.SubscribeToDirectEvent<ActorEvents::ActorSpawned>(actor, {this, &AnimationStateMachine::OnActorSpawned});
    events.SubscribeToDirectEvent<ActorEvents::ActorDeath>(actor, {this, &AnimationStateMachine::OnActorDeath});
}

void AnimationStateMachine::Shutdown()
{
    ++shutdownCount;
    if (AnimationStateBase* state = std::exchange(currentState, nullptr))
        state->Shutdown();
    // Clips run on in the pool, where their cues would reach whoever wears the model next.
    if (animClipPlayer)
        animClipPlayer->StopAllAnimClips();

    ActorEventManager& events = ActorEventManager::Instance();
    events.UnsubscribeFromDirectEvent<ActorEvents::ActorSpawned>(actor, {this, &AnimationStateMachine::OnActorSpawned});
    events.UnsubscribeFromDirectEvent<ActorEvents::ActorDeath>(actor, {this, &AnimationStateMachine::OnActorDeath});
}

AnimStateID AnimationStateMachine::CurrentStateID() const
{
    return Require(currentState, "animation state").ID();
}

const std::string& AnimationStateMachine::ActorTag() const
{
    return actor->Tag();
}

void AnimationStateMachine::Update()
{
    if (!currentState)
        return;
    if (const AnimStateID next = currentState->Update(); next != AnimStateID::NONE)
        SetState(next);
}

AnimationStateBase& AnimationStateMachine::GetState(AnimStateID id) const
{
    if (const auto* state = animStateDict.Find(id))
        return **state;
    throw KeyNotFoundError(fmt::format("The actor '{}' has no {} state", ActorTag(), EnumName(id)));
}

void AnimationStateMachine::SetState(AnimStateID id)
{
    AnimationStateBase& next = GetState(id);
    const int shutdownsBefore = shutdownCount;
    currentState->Exit();
    if (shutdownCount != shutdownsBefore)
        return;
    currentState = &next;
    next.Enter();
}

void AnimationStateMachine::SetStateInitial(AnimStateID id)
{
    if (currentState && currentState->ID() == id)
        return;
    currentState = &GetState(id);
    currentState->Enter();
}

} // namespace glimmets
