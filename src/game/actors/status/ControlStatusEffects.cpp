/*
 * Runs the effects that take over an actor's turn. The locking ones share a base that puts a
 * behaviour blocker on the owner at the start and takes it off at shutdown, so an override of
 * either has to call the base version too. Frozen adds two states, driven by collisions and
 * updates: a contact sets it sliding, and a low enough velocity brings it back to rest. Taunt
 * holds no blocker; it turns its owner towards the originator and ends on that actor's death
 * event.
 */
#include "game/actors/status/ControlStatusEffects.h"

#include "engine/physics/Rigidbody.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/actors/physics/ActorPhysics.h"
#include "game/actors/status/StatusEffectCollection.h"
#include "game/actors/status/StatusEffectData.h"
#include "game/data/Database.h"
#include "game/fx/effects/VFXActions.h"

namespace glimmets
{

namespace
{

using enum EStatusEffectAttributes;

constexpr EBehaviourAttributes attributesToBlock = EBehaviourAttributes::defaultAbility |
                                                   EBehaviourAttributes::passiveAbility |
                                                   EBehaviourAttributes::triggeredAbility;
constexpr float slowDownFactor = 0.15f;
constexpr float vfxHeight = 0.5f;

} // namespace

REGISTER_TYPE(ShockedStatusEffect);
REGISTER_TYPE(StunStatusEffect);
REGISTER_TYPE(FrozenStatusEffect);
REGISTER_TYPE(TauntStatusEffect);

LockingStatusEffectBase::LockingStatusEffectBase() : StatusEffectBase(isDebuff | preventsTurn) {}

void LockingStatusEffectBase::OnBegin()
{
    // The arguments have to match those in OnShutdown, or a part of the block would outlive the
    // effect.
    MyActor()->Behaviours().RegisterBehaviourBlocker(this, attributesToBlock);
}

void LockingStatusEffectBase::OnShutdown()
{
    MyActor()->Behaviours().UnregisterBehaviourBlocker(this, attributesToBlock);
}

void StunStatusEffect::OnBegin()
{
    // An owner without a body, or with a kinematic one, skips the braking but is still locked
    // below.
    if (const auto body = MyActor()->GetComponent<Rigidbody>(); body && !body->IsKinematic())
    {
        body->SetDrag(Database::Instance().GetItem<GlimmetCombatSettings>().powerTuning.GLOBAL_PHYSICS_DRAG);
        // A speed of 10 drops to 1.5 at once; the drag set above wears down the rest.
        body->SetVelocity(body->Velocity() * slowDownFactor);
    }
    LockingStatusEffectBase::OnBegin();
}

void FrozenStatusEffect::OnBegin()
{
    LockingStatusEffectBase::OnBegin();
    MyActor()->Data().Get<ElementDataComponent>().SetElement(ElementDatabaseItem::ElementNames::Water, false);
    isMoving = false;
}

void FrozenStatusEffect::OnExecute(const ActorEvent& event)
{
    // The exchange below runs before the other tests, so a contact with anything at all starts the
    // slide, and that contact does no harm. Later ones count only if they struck a glimmet.
    const Handle<Actor> struck = event.As<CollisionPayload>().TryGetCollidedActor();
    // The first contact is the one that sets it sliding.
    if (!std::exchange(isMoving, true) || !struck || !ActorUtils::IsActorGlimmet(struck))
        return;
    auto& smack = Actions().AddAction<PlayVFXAction>();
    smack.SetTag(VFXTagGlobal::FrozenSmack);
    smack.target = MyActor()->GetTransform();
    // Half the way to the struck actor, at a fixed height: with the owner at x = 2 and the other
    // at x = 4, the offset is 1 in x.
    smack.positionOffset = ((struck->GetTransform().Position() - smack.target->Position()) / 2).WithY(vfxHeight);

    const StatPackage share = Database::Instance().GetItem<GlobalStatusEffectData>().frozenPercentDamageAbilityStat;
    Actions()
        .AddAction<ApplyDamageAction>(MyActor(), share, Damage::Type::True, BehaviourOrigin(), ActorList{struck})
        .damageAttributes = Damage::Attributes::PercentOfTargetHealth;
}

void FrozenStatusEffect::OnUpdate()
{
    // Once at rest, the next contact only starts a new slide; it takes another one after that to
    // do harm.
    if (isMoving && MyActor()->GetComponent<ActorPhysics>()->DoesVelocityMeetSleepRequirements())
        isMoving = false;
}

void FrozenStatusEffect::OnShutdown()
{
    MyActor()->Data().Get<ElementDataComponent>().ResetElement();
    LockingStatusEffectBase::OnShutdown();
}

TauntStatusEffect::TauntStatusEffect() : StatusEffectBase(isDebuff | controlsTurn) {}

void TauntStatusEffect::OnBegin()
{
    // The event watched is the originator's, not the owner's. OnShutdown has to name the same
    // actor and method to undo it.
    ActorEventManager::Instance().SubscribeToDirectEvent<ActorEvents::ActorDeath>(Originator(),
                                                                                  {this, &TauntStatusEffect::End});
}

void TauntStatusEffect::OnUpdate()
{
    // While another effect prevents the turn, the position is not recorded, so an originator that
    // moves meanwhile is still faced afterwards.
    const Vector3 position = Originator()->GetTransform().Position();
    if (MyActor()->StatusEffects()->ActorHasStatusEffectWithAttributes(preventsTurn) ||
        position == lastOriginatorPosition)
        return;
    ActorUtils::LookAtWithConstrainedY(MyActor(), position);
    lastOriginatorPosition = position;
}

void TauntStatusEffect::OnShutdown()
{
    ActorEventManager::Instance().UnsubscribeFromDirectEvent<ActorEvents::ActorDeath>(Originator(),
                                                                                      {this, &TauntStatusEffect::End});
}

} // namespace glimmets
