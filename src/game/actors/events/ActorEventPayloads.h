// What travels with the actor events. Every handler of one fire sees the same object, and may fill it in.
#pragma once

#include "engine/physics/Collision.h"
#include "game/actors/core/ActorCategories.h"
#include "game/actors/core/BehaviourID.h"
#include "game/actors/events/ActorEvent.h"

namespace glimmets
{

// Declarations are enough here: the payloads hold these types through handles, shared pointers,
// references or plain enum values. Code that looks inside one must include that type's own header.
class Actor;
class ArenaTeam;
class CombatCalculationModifierBase;
class Damage;
class Healing;
class IAbilityDataComponent;
class PredictedPath;
class StatusEffectBase;
struct DamageResult;
struct HealingResult;
enum class AnimStateID;
enum class EStatusEffectAttributes;
enum class VFXTagAbility;
enum class VFXTagActor;
enum class VFXTagGlobal;

enum class EBattleResult
{
    NONE,
    WIN,
    LOSE
};
// The names are listed a second time for the macro, so a new enumerator has to go into both lists.
ENUM_NAMES(EBattleResult, NONE, WIN, LOSE)

enum class OnHitEffect
{
    HijackBuff,
    Purify,
    Shatter,
    ShieldBreak,
    SystemShock,
    CooldownDelay,
    Backstab
};
ENUM_NAMES(OnHitEffect, HijackBuff, Purify, Shatter, ShieldBreak, SystemShock, CooldownDelay, Backstab)

// The cues that a clip can give.
enum class TriggerType_Action
{
    // The values are set by hand and double each time, so two or-ed cues never look like a third:
    // 1 | 4 is 5, which is no enumerator.
    FireProjectile = 1,
    Damage = 2,
    ExecuteAbility = 4,
    EndCinematic = 8,
    Buff = 16
};
ENUM_NAMES(TriggerType_Action, FireProjectile, Damage, ExecuteAbility, EndCinematic, Buff)

inline namespace ActorEventPayloads
{

// LaunchActorPayload derives from this, so code that needs only the actor can take either one
// through this base.
struct BasicActorPayload : Payload
{
    // Inside the parentheses the name means the parameter. A constructor body would see the
    // parameter too, by then already moved from, so code added there should read this->actor.
    explicit BasicActorPayload(Handle<Actor> actor) : actor(std::move(actor)) {}
    Handle<Actor> actor;
};

struct ActorGroupPayload : Payload
{
    explicit ActorGroupPayload(std::vector<Handle<Actor>> actorGroup = {}) : actorGroup(std::move(actorGroup)) {}
    std::vector<Handle<Actor>> actorGroup;
};

struct CollisionPayload : Payload
{
    // The collision data is kept whole, and the other actor is looked up from it only when
    // TryGetCollidedActor is called.
    CollisionPayload(Handle<Actor> sourceActor, Collision collisionData)
        : sourceActor(std::move(sourceActor)), collisionData(std::move(collisionData))
    {
    }
    // Empty when the other side is not an actor.
    Handle<Actor> TryGetCollidedActor() const;

    Handle<Actor> sourceActor;
    Collision collisionData;
};

struct ColliderPayload : Payload
{
    explicit ColliderPayload(Handle<Collider> colliderData) : colliderData(std::move(colliderData)) {}
    Handle<Collider> colliderData;
};

struct LaunchActorPayload : BasicActorPayload
{
    LaunchActorPayload(Handle<Actor> actor, float power, std::shared_ptr<PredictedPath> path)
        : BasicActorPayload(std::move(actor)), power(power), path(std::move(path))
    {
    }
    float power;
    // Shared, so a handler that copies the pointer keeps the path alive after the fire has ended.
    std::shared_ptr<PredictedPath> path;
};

// Still a LaunchActorPayload, so code written for that base can read the actor, power and path
// without knowing of the aim point.
struct AILaunchActorPayload : LaunchActorPayload
{
    AILaunchActorPayload(Handle<Actor> actor, float power, std::shared_ptr<PredictedPath> path, Vector3 positionToAimAt)
        : LaunchActorPayload(std::move(actor), power, std::move(path)), positionToAimAt(positionToAimAt)
    {
    }
    Vector3 positionToAimAt;
};

struct AbilityDataPayload : Payload
{
    explicit AbilityDataPayload(Handle<IAbilityDataComponent> abilityData) : abilityData(std::move(abilityData)) {}
    Handle<IAbilityDataComponent> abilityData;
};

struct ActiveAbilityInitiatedPayload : AbilityDataPayload
{
    ActiveAbilityInitiatedPayload(Handle<IAbilityDataComponent> abilityData, std::vector<Handle<Actor>> selectedTargets,
                                  std::optional<Vector3> targetPosition)
        : AbilityDataPayload(std::move(abilityData)), selectedTargets(std::move(selectedTargets)),
          targetPosition(targetPosition)
    {
    }
    std::vector<Handle<Actor>> selectedTargets;
    // Empty means no position was given, which differs from a position at 0, 0, 0.
    std::optional<Vector3> targetPosition;
};

// Lets handlers object before a status effect is applied. As a fire is synchronous and its
// handlers share one object, the flag holds their joint answer once the fire returns.
struct BeforeApplyStatusEffectPayload : Payload
{
    BeforeApplyStatusEffectPayload(Handle<Actor> originator, std::shared_ptr<StatusEffectBase> statusEffect,
                                   int turnDuration, BehaviourID behaviourID)
        : originator(std::move(originator)), statusEffect(std::move(statusEffect)), turnDuration(turnDuration),
          behaviourID(behaviourID)
    {
    }
    // Only ever sets the flag. If the second of three handlers blocks, the third cannot undo it by
    // staying silent, and blocking twice is the same as once.
    void OnStatusEffectBlocked() { statusEffectBlocked = true; }

    Handle<Actor> originator;
    std::shared_ptr<StatusEffectBase> statusEffect;
    int turnDuration;
    BehaviourID behaviourID;
    bool statusEffectBlocked = false;
};

struct ApplyStatusEffectPayload : Payload
{
    ApplyStatusEffectPayload(std::type_index statusEffectType, Handle<Actor> target,
                             Handle<Actor> statusEffectOriginator, int turnDuration, EStatusEffectAttributes attributes,
                             std::shared_ptr<StatusEffectBase> statusEffect)
        : statusEffectType(statusEffectType), target(std::move(target)),
          statusEffectOriginator(std::move(statusEffectOriginator)), turnDuration(turnDuration), attributes(attributes),
          statusEffect(std::move(statusEffect))
    {
    }
    // Kept beside the effect itself, so a handler can compare the class, or use it as a map key,
    // without the full definition of StatusEffectBase. A type_index has no default value, so the
    // constructor must be given one.
    std::type_index statusEffectType;
    Handle<Actor> target;
    Handle<Actor> statusEffectOriginator;
    int turnDuration;
    EStatusEffectAttributes attributes;
    std::shared_ptr<StatusEffectBase> statusEffect;
};

// Holds both sides of the change, so one handler can clear the old selection and mark the new one.
// Both arguments have the same type: the new selection comes first.
struct ActorSelectionPayload : Payload
{
    ActorSelectionPayload(Handle<Actor> newSelection, Handle<Actor> previousSelection)
        : newSelection(std::move(newSelection)), previousSelection(std::move(previousSelection))
    {
    }
    Handle<Actor> newSelection;
    Handle<Actor> previousSelection;
};

// Names a class without needing an instance of it, for example TypePayload(typeid(X)).
struct TypePayload : Payload
{
    explicit TypePayload(std::type_index type) : type(type) {}
    std::type_index type;
};

// A bare number whose meaning comes from the event kind it is fired with. It is signed, so a
// health change can be -3. The explicit constructor keeps a loose float from becoming a payload by
// accident.
struct FloatPayload : Payload
{
    explicit FloatPayload(float value) : value(value) {}
    float value;
};

// An aura, trail, blast, relay or projectile touched an actor on its owner's behalf.
struct ProxyPayload : Payload
{
    // Defined in the .cpp because it calls into Actor, which is only declared here.
    ProxyPayload(Handle<Actor> targetActor, Handle<Actor> proxyActor);
    Handle<Actor> targetActor;
    Handle<Actor> proxyActor;
    // Copied from the proxy when the payload is built, so it can be read without going through the
    // proxy again.
    ActorCategory originCategory;
};

// Carries only the actor that does the targeting; the other side is the actor at which the direct
// event is fired.
struct TargetActorPayload : Payload
{
    explicit TargetActorPayload(Handle<Actor> targetingActor) : targetingActor(std::move(targetingActor)) {}
    Handle<Actor> targetingActor;
};

struct JumperLandedPayload : Payload
{
    explicit JumperLandedPayload(float aoeRadius) : aoeRadius(aoeRadius) {}
    float aoeRadius;
};

// The result is shared, not copied: what one handler changes in it, the next one sees, and a
// handler may hold on to it after the fire.
struct DamagePayload : Payload
{
    explicit DamagePayload(std::shared_ptr<DamageResult> damageResult) : damageResult(std::move(damageResult)) {}
    std::shared_ptr<DamageResult> damageResult;
};

struct HealingPayload : Payload
{
    explicit HealingPayload(std::shared_ptr<HealingResult> healingResult) : healingResult(std::move(healingResult)) {}
    std::shared_ptr<HealingResult> healingResult;
};

// Names both ends because the effect is announced at the target and at the originator, and each
// side needs to know the other. The two handles have the same type, so swapping them still
// compiles.
struct OnHitEffectPayload : Payload
{
    OnHitEffectPayload(Handle<Actor> originator, Handle<Actor> targetActor, OnHitEffect effectType)
        : originator(std::move(originator)), targetActor(std::move(targetActor)), effectType(effectType)
    {
    }
    Handle<Actor> originator;
    Handle<Actor> targetActor;
    OnHitEffect effectType;
};

// Goes round while a hit or heal is computed, for abilities and status effects to add their say.
struct CombatCalculationModifierCollectionPayload : Payload
{
    using Modifiers = std::vector<std::shared_ptr<CombatCalculationModifierBase>>;

    // Modifiers are kept in the order in which they were added. Neither a null nor a duplicate is
    // filtered out, so adding the same one twice lists it twice.
    void AddModifier(Modifiers::value_type modifier) { modifiers.push_back(std::move(modifier)); }
    void AddModifiers(const Modifiers& more) { modifiers.insert(modifiers.end(), more.begin(), more.end()); }
    // Returns a copy of the list, though its pointers still lead to the same modifiers. Adding to
    // the copy does not change the payload.
    Modifiers GetModifiers() const { return modifiers; }

    Handle<Actor> originator;
    Handle<Actor> target;

protected:
    // Protected, so only the damage and healing forms below can be built; each adds a reference to
    // the value being computed.
    CombatCalculationModifierCollectionPayload(Handle<Actor> originator, Handle<Actor> target)
        : originator(std::move(originator)), target(std::move(target))
    {
    }

private:
    Modifiers modifiers;
};

struct DamageModifierCollectionPayload : CombatCalculationModifierCollectionPayload
{
    DamageModifierCollectionPayload(Handle<Actor> attacker, Handle<Actor> target, Damage& damage)
        : CombatCalculationModifierCollectionPayload(std::move(attacker), std::move(target)), damage(damage)
    {
    }
    // A reference to the caller's object: changes made by a handler reach the caller directly. The
    // Damage must outlive the payload, and a copy of the payload still refers to the same Damage,
    // so keep neither beyond the calculation.
    Damage& damage;
};

struct HealingModifierCollectionPayload : CombatCalculationModifierCollectionPayload
{
    HealingModifierCollectionPayload(Handle<Actor> healer, Handle<Actor> target, Healing& healing)
        : CombatCalculationModifierCollectionPayload(std::move(healer), std::move(target)), healing(healing)
    {
    }
    // Bound to the caller's object under the same lifetime rule as
    // DamageModifierCollectionPayload::damage.
    Healing& healing;
};

struct TeamPayload : Payload
{
    explicit TeamPayload(std::shared_ptr<ArenaTeam> team) : team(std::move(team)) {}
    std::shared_ptr<ArenaTeam> team;
};

// ActorKilled is fired at the attacker, so the one who died has to be named here.
struct DeathPayload : Payload
{
    DeathPayload(Handle<Actor> dyingActor, std::shared_ptr<DamageResult> causeOfDeath)
        : dyingActor(std::move(dyingActor)), causeOfDeath(std::move(causeOfDeath))
    {
    }
    Handle<Actor> dyingActor;
    std::shared_ptr<DamageResult> causeOfDeath;
};

// The power-up is an actor too, so the compiler cannot catch swapped arguments: the consumer comes
// first.
struct PowerUpPayload : Payload
{
    PowerUpPayload(Handle<Actor> consumingActor, Handle<Actor> powerUp)
        : consumingActor(std::move(consumingActor)), powerUp(std::move(powerUp))
    {
    }
    Handle<Actor> consumingActor;
    Handle<Actor> powerUp;
};

struct GameOverPayload : Payload
{
    explicit GameOverPayload(EBattleResult battleResult) : battleResult(battleResult) {}
    EBattleResult battleResult;
};

// Adds no data to Payload. It gives the animation payloads a common type, as BaseAnimationEvent
// does for their kinds.
struct AnimationEventPayload : Payload
{
};

struct AnimationEventGenericPayload : AnimationEventPayload
{
    explicit AnimationEventGenericPayload(TriggerType_Action triggerType) : triggerType(triggerType) {}
    TriggerType_Action triggerType;
};

// The global, actor and ability tags are separate enum classes, so a tag from one set cannot be
// passed to the payload of another.
struct AnimationEventVFXGlobalPayload : AnimationEventPayload
{
    explicit AnimationEventVFXGlobalPayload(VFXTagGlobal vfxTag) : vfxTag(vfxTag) {}
    VFXTagGlobal vfxTag;
};

struct AnimationEventVFXActorPayload : AnimationEventPayload
{
    AnimationEventVFXActorPayload(VFXTagActor vfxTag, bool attachToActor) : vfxTag(vfxTag), attachToActor(attachToActor)
    {
    }
    VFXTagActor vfxTag;
    bool attachToActor;
};

struct AnimationEventVFXAbilityPayload : AnimationEventPayload
{
    // Two bools stand side by side, and swapping them compiles: scaling comes first, attaching
    // second.
    AnimationEventVFXAbilityPayload(VFXTagAbility vfxTag, bool scaleUsingAoeRadius, bool attachToActor)
        : vfxTag(vfxTag), scaleUsingAoeRadius(scaleUsingAoeRadius), attachToActor(attachToActor)
    {
    }
    VFXTagAbility vfxTag;
    bool scaleUsingAoeRadius;
    bool attachToActor;
};

struct AnimationExitStateEventPayload : AnimationEventPayload
{
    explicit AnimationExitStateEventPayload(AnimStateID animStateID) : animStateID(animStateID) {}
    AnimStateID animStateID;
};

struct AnimationPlayShakeEventPayload : AnimationEventPayload
{
    // Only a missing argument gives "shake"; an empty string passed in stays empty.
    explicit AnimationPlayShakeEventPayload(std::string shakeName = "shake") : shakeName(std::move(shakeName)) {}
    std::string shakeName;
};

} // namespace ActorEventPayloads
} // namespace glimmets
