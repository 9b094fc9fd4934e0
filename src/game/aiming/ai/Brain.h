// Carries out an actor's intent as a player would: it winds up, turns and fires the same events as a touch does.
#pragma once

#include "game/aiming/ai/Concern.h"
#include "game/aiming/ai/Intent.h"

namespace glimmets
{

class ArenaTeam;
class LaunchDataComponent;

class Brain
{
public:
    explicit Brain(Actor& owner) : myActor(owner) {}

    void Initialize() { intent.reset(); }
    void Update();

    bool HasIntent() const { return intent.has_value(); }
    // Throws when there is none.
    const Intent& GetIntent() const { return Require(intent, "intent"); }
    // Whether it holds an intent that cannot be carried out, so that its action is lost.
    bool HasFailedIntent() const { return intent && !intent->Actionable(); }
    // Replaces any other, and winds up from nothing.
    void AdoptIntent(Intent newIntent);

    // Whether a status effect decides the actor's action. Only a taunt says what that is to be.
    bool HasMandate() const;
    void AdoptMandate();

    // Appends what the planning side should think of this brain's actor.
    void GenerateConcerns(const ArenaTeam& activeTeam, std::vector<Concern>& concernList) const;

private:
    LaunchDataComponent& LaunchData() const;
    bool WindUp();
    void ExecuteIntent();
    void Launch(const ShotCalculationResult& shot);
    void InitiateTriggeredAbility(const Intent& plan);

    Actor& myActor;
    std::optional<Intent> intent;
};

} // namespace glimmets
