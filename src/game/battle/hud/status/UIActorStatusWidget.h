// An actor's health, shield, level and status effects: floating over its head or, for a boss, fixed in the HUD.
#pragma once

#include "engine/animation/Animator.h"
#include "game/battle/hud/status/StatusBars.h"

namespace glimmets
{

class ActorPortraitBase;
class PrefabCacheInstance;
class UIColorWidgetCollection;
class UIStatusEffectDisplay;

class ActorStatusWidgetAnimController : public Component
{
public:
    static void Describe(Type<ActorStatusWidgetAnimController>& type);

    // The animator sets this once the death outro is over.
    bool Off() const { return animator->GetBool("Off"); }
    void Reset();
    void TriggerHit() { animator->SetTrigger("Hit"); }
    void OnDamageTaken();
    void OnPreviewComplete() { animator->SetBool("Alert", false); }
    void OnDeath() { animator->SetBool("Death", true); }

private:
    Handle<Animator> animator;
};

class UIActorStatusWidget : public Component
{
public:
    static constexpr auto defaultActorStatusWidgetPrefabPath = "UI/Arena_Misc/UIActorStatusWidget.prefab";

    static void Describe(Type<UIActorStatusWidget>& type);

    static Handle<UIActorStatusWidget> AttachNewInstanceToActor(
        const Handle<Actor>& actor, bool followCharacter, const std::string& path = defaultActorStatusWidgetPrefabPath);

    void AssignActor(const Handle<Actor>& owner, bool followCharacter);
    // Harmless without an actor.
    void DisconnectFromActor();
    // Disconnects it and gives it back to its pool.
    void Release();
    // What it follows on screen, or none; it goes on following a dead actor through its outro.
    Handle<Transform> FollowedTransform() const { return actorTransform; }

    void Awake() override { initialLocalScale = GetTransform().LocalScale(); }
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr auto heroColorType = "positive";
    static constexpr auto villainColorType = "negative";

    void Follow();
    void ShowPortrait() const;
    int HeroEvoLevel() const;
    void OnDamagePreviewComplete();
    void OnActorTakeDamage() { animController->OnDamageTaken(); }
    void OnActorDeath();

    Handle<UIHealth> healthBar;
    Handle<UIShield> shieldBar;
    Handle<UIStatusEffectDisplay> statusEffectDisplay;
    Handle<UIColorWidgetCollection> colorWidgetCollection;
    Vector3 widgetOffset;
    Handle<ActorPortraitBase> portrait;
    Handle<ActorStatusWidgetAnimController> animController;

    Vector3 initialLocalScale = Vector3::one;
    Vector3 actorWidgetOffset;
    bool waitingForOutro = false;
    Handle<Actor> actor;
    Handle<Transform> actorTransform;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
