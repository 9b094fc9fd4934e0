// Every kind of actor event. The class is only the event's identity.
// The notes give the delivery (D: direct, at one actor; B: broadcast) and the payload, if there is one.
#pragma once

#include <type_traits>

namespace glimmets::ActorEvents
{

// The two shared bases are no event of their own: nobody can subscribe to them.
// clang-format off
struct BaseEventWrapper {};
struct BaseAnimationEvent : BaseEventWrapper {};

struct ArenaIntro : BaseEventWrapper {};                      // B
struct TeamCreated : BaseEventWrapper {};                     // B, TeamPayload
struct BeforeStageTransition : BaseEventWrapper {};           // B
struct StageReady : BaseEventWrapper {};                      // B
struct StartPlayerTurn : BaseEventWrapper {};                 // B
struct EndPlayerTurn : BaseEventWrapper {};                   // B
struct StartEnemyTurn : BaseEventWrapper {};                  // B
struct EndEnemyTurn : BaseEventWrapper {};                    // B
struct GameOver : BaseEventWrapper {};                        // B, GameOverPayload
struct ActorSelected : BaseEventWrapper {};                   // B then D, ActorSelectionPayload
struct ActorTurnEnd : BaseEventWrapper {};                    // D with nothing, then B with BasicActorPayload
struct LaunchActor : BaseEventWrapper {};                     // B then D, LaunchActorPayload
struct ActorPostLaunch : BaseEventWrapper {};                 // D and B
struct RefireBehaviour : BaseEventWrapper {};                 // D
struct BehaviourProxy : BaseEventWrapper {};                  // D at the proxy's owner, ProxyPayload
struct ActorHealthChange : BaseEventWrapper {};               // D, FloatPayload
struct ActorKilled : BaseEventWrapper {};                     // D at the attacker, DeathPayload
struct ActorDeath : BaseEventWrapper {};                      // D and B with BasicActorPayload, or only D with nothing
struct ActorDiscarded : BaseEventWrapper {};                  // D, BasicActorPayload
struct CollisionEnter : BaseEventWrapper {};                  // D and B, CollisionPayload
struct CollisionExit : BaseEventWrapper {};                   // D, CollisionPayload
struct TriggerEnter : BaseEventWrapper {};                    // D, ColliderPayload
struct TriggerExit : BaseEventWrapper {};                     // D, ColliderPayload
struct StatusEffectBeforeApply : BaseEventWrapper {};         // D, BeforeApplyStatusEffectPayload
struct StatusEffectApplied : BaseEventWrapper {};             // D and B, ApplyStatusEffectPayload
struct StatusEffectTick : BaseEventWrapper {};                // D, TypePayload
struct StatusEffectRemoved : BaseEventWrapper {};             // D and B, RemoveStatusEffectPayload
struct JumperLanded : BaseEventWrapper {};                    // D, JumperLandedPayload
struct AbilitySelected : BaseEventWrapper {};                 // D and B, AbilityDataPayload
struct TriggeredAbilityAvailable : BaseEventWrapper {};       // B, AbilityDataPayload
struct TriggeredAbilityAiming : BaseEventWrapper {};          // D and B
struct TriggeredAbilityCancelled : BaseEventWrapper {};       // D and B
struct TriggeredAbilityInitiated : BaseEventWrapper {};       // D and B, ActiveAbilityInitiatedPayload or nothing
struct TriggeredAbilityExecute : BaseEventWrapper {};         // D
struct ActorSpawned : BaseEventWrapper {};                    // D and B, BasicActorPayload
struct ActorTargeted : BaseEventWrapper {};                   // D, TargetActorPayload
struct ActorUntargeted : BaseEventWrapper {};                 // D
struct CollectDamageModifiersOnApply : BaseEventWrapper {};   // D at the attacker, DamageModifierCollectionPayload
struct CollectDamageModifiersOnReceive : BaseEventWrapper {}; // D at the target, DamageModifierCollectionPayload
struct ApplyDamage : BaseEventWrapper {};                     // D at the attacker, DamagePayload
struct ReceiveDamage : BaseEventWrapper {};                   // D at the target, DamagePayload
struct CollectHealingModifiersOnApply : BaseEventWrapper {};  // D at the healer, HealingModifierCollectionPayload
struct CollectHealingModifiersOnReceive : BaseEventWrapper {};// D at the target, HealingModifierCollectionPayload
struct ApplyHealing : BaseEventWrapper {};                    // D at the healer, HealingPayload
struct ReceiveHealing : BaseEventWrapper {};                  // D at the target, HealingPayload
struct OnHitEffectReceived : BaseEventWrapper {};             // D at the target, OnHitEffectPayload
struct OnHitEffectApplied : BaseEventWrapper {};              // D at the originator, OnHitEffectPayload
struct PowerUpConsumed : BaseEventWrapper {};                 // D at the consumer, PowerUpPayload
struct InstantShieldDestroy : BaseEventWrapper {};            // D, BasicActorPayload of the breaker

struct AnimationTriggerActionEvent : BaseAnimationEvent {};   // D, AnimationEventGenericPayload
struct AnimationExitStateEvent : BaseAnimationEvent {};       // D, AnimationExitStateEventPayload
struct AnimationVFXGlobalEvent : BaseAnimationEvent {};       // D, AnimationEventVFXGlobalPayload
struct AnimationVFXActorEvent : BaseAnimationEvent {};        // D, AnimationEventVFXActorPayload
struct AnimationVFXAbilityEvent : BaseAnimationEvent {};      // D, AnimationEventVFXAbilityPayload
struct AnimationCameraShakeEvent : BaseAnimationEvent {};     // B, AnimationPlayShakeEventPayload
// clang-format on

template <class Kind>
inline constexpr bool IsAbstract = std::is_same_v<Kind, BaseEventWrapper> || std::is_same_v<Kind, BaseAnimationEvent>;

} // namespace glimmets::ActorEvents
