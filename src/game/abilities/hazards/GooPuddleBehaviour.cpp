// Stops heroes dead as they roll in.
#include "engine/physics/Collider.h"
#include "game/abilities/actions/BodyActions.h"
#include "game/actors/core/BehaviourBase.h"

namespace glimmets
{

class GooPuddleBehaviour : public BehaviourBase
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::TriggerEnter>(); }

    void OnExecute(const ActorEvent& event) override
    {
        const Handle<Actor> actor = event.As<ColliderPayload>().colliderData->GetComponent<Actor>();
        // Anything without an actor is ignored, as is an actor that does not move like a hero.
        if (!actor || !MovesLikeAHero(actor))
            return;
        // The vertical speed is kept, so a falling body goes on falling: (4, -2, 3) becomes (0,
        // -2, 0). A kinematic body is left as it is.
        if (const Handle<Rigidbody> body = actor->GetComponent<Rigidbody>(); !body->IsKinematic())
            body->SetVelocity({0, body->Velocity().y, 0});
    }
};

REGISTER_TYPE(GooPuddleBehaviour);

} // namespace glimmets
