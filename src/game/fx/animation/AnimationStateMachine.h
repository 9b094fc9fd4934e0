// Runs one actor's animation: a table of states, of which the current one says each frame which comes next.
// Nothing outside sets a state; the game steers it only through the actor events that the states listen to.
#pragma once

#include "game/fx/animation/AnimClipPlayer.h"
#include "game/fx/animation/AnimStateID.h"

namespace glimmets
{

class Actor;
class AnimationDataComponent;
class AnimationStateBase;

class AnimationStateMachine : public Component
{
public:
    enum class MachineClassification
    {
        None,
        Hero,
        Villain,
        Boss
    };

    AnimationStateMachine();
    ~AnimationStateMachine() override;

    // Once per build.
    void Load(AnimationDataComponent& data);
    // At every spawn and every discard.
    void Initialize(const Handle<Animation>& animationComponent);
    void Shutdown();

    // Throws unless the actor is spawned.
    AnimStateID CurrentStateID() const;
    bool HasState(AnimStateID id) const { return animStateDict.contains(id); }
    // Whatever state it was in at the time.
    bool HasActorDied() const { return actorHasDied; }
    // It has died, and has a Death state to show it.
    bool IsDying() const { return actorHasDied && HasState(AnimStateID::Death); }
    MachineClassification Classification() const { return classification; }
    const std::string& ActorTag() const;
    AnimClipPlayer& ClipPlayer() const { return Require(animClipPlayer, "clip player"); }

protected:
    virtual AnimStateID InitialAnimStateID() const { return AnimStateID::Spawn; }
    virtual void BuildAnimationStates() = 0;

    // At most one for each id.
    void AddAnimationState(std::unique_ptr<AnimationStateBase> state);
    template <class State, class... Args>
    void AddAnimationState(Args&&... args)
    {
        AddAnimationState(std::make_unique<State>(std::forward<Args>(args)...));
    }

private:
    static MachineClassification DetermineClassification(const Actor& actor);

    void Update() override;
    void OnActorSpawned() { SetStateInitial(InitialAnimStateID()); }
    void OnActorDeath() { actorHasDied = true; }
    AnimationStateBase& GetState(AnimStateID id) const;
    void SetState(AnimStateID id);
    void SetStateInitial(AnimStateID id);

    std::unique_ptr<AnimClipPlayer> animClipPlayer;
    MachineClassification classification = MachineClassification::None;
    Handle<Actor> actor;
    Handle<AnimationDataComponent> animationData;
    OrderedMap<AnimStateID, std::unique_ptr<AnimationStateBase>> animStateDict;
    AnimationStateBase* currentState = nullptr;
    bool actorHasDied = false;
    // Tells a change of state that the actor was discarded under it.
    int shutdownCount = 0;
};

} // namespace glimmets
