/*
 * Runs a pooled status widget from its assignment to an actor until its return to the cache.
 * AssignActor connects the bars, effects, portrait and colours, and with an animation controller
 * also the damage and death events. LateUpdate keeps a following widget over its actor. There are
 * two ways back to the pool: the owner calls Release, or a death cuts the link to the actor and
 * Update releases the widget once the outro is over.
 */
#include "game/battle/hud/status/UIActorStatusWidget.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/hud/status/UIStatusEffectDisplay.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/foundation/MathUtil.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"

namespace glimmets
{

REGISTER_TYPE(ActorStatusWidgetAnimController, Component);
REGISTER_TYPE(UIActorStatusWidget, Component);

void ActorStatusWidgetAnimController::Describe(Type<ActorStatusWidgetAnimController>& type)
{
    type.Field("animator", &ActorStatusWidgetAnimController::animator);
}

void ActorStatusWidgetAnimController::Reset()
{
    // A widget from the cache may still carry the flags of its last actor.
    for (const char* flag : {"Off", "Death", "Alert"})
        animator->SetBool(flag, false);
}

void ActorStatusWidgetAnimController::OnDamageTaken()
{
    TriggerHit();
    animator->SetBool("Alert", true);
}

void UIActorStatusWidget::Describe(Type<UIActorStatusWidget>& type)
{
    type.Field("healthBar", &UIActorStatusWidget::healthBar);
    type.Field("shieldBar", &UIActorStatusWidget::shieldBar);
    type.Field("statusEffectDisplay", &UIActorStatusWidget::statusEffectDisplay);
    type.Field("colorWidgetCollection", &UIActorStatusWidget::colorWidgetCollection);
    type.Field("widgetOffset", &UIActorStatusWidget::widgetOffset);
    type.OptionalField("portrait", &UIActorStatusWidget::portrait);
    type.OptionalField("animController", &UIActorStatusWidget::animController);
}

Handle<UIActorStatusWidget> UIActorStatusWidget::AttachNewInstanceToActor(const Handle<Actor>& actor,
                                                                          bool followCharacter, const std::string& path)
{
    // The instance is borrowed from the cache, and Release is what gives it back.
    const auto widget = PrefabCacheManager::Instance().GetInstance(path)->GetComponent<UIActorStatusWidget>();
    widget->AssignActor(actor, followCharacter);
    return widget;
}

void UIActorStatusWidget::AssignActor(const Handle<Actor>& owner, bool followCharacter)
{
    using Self = UIActorStatusWidget;
    // The actor must be set first, since ShowPortrait and Follow read it from the member.
    actor = owner;
    waitingForOutro = false;
    healthBar->Initialize(actor, {this, &Self::OnDamagePreviewComplete});
    shieldBar->Initialize(actor, {this, &Self::OnDamagePreviewComplete});
    statusEffectDisplay->AssignActor(actor);
    if (portrait)
        ShowPortrait();
    if (followCharacter)
        Follow();
    colorWidgetCollection->ShowColorType(ActorUtils::IsActorPlayerOwned(actor) ? heroColorType : villainColorType);
    // Without a controller there is no outro to wait for, so such a widget does not react to death
    // and goes back only when Release is called from outside. The handlers below rely on this and
    // use the controller unchecked.
    if (!animController)
        return;
    animController->Reset();
    subscriptions.Direct<ActorEvents::ReceiveDamage>(actor, {this, &Self::OnActorTakeDamage});
    subscriptions.Direct<ActorEvents::ActorDeath>(actor, {this, &Self::OnActorDeath});
}

// Leaves actorTransform alone, so that a dying widget can still follow its actor. After a death
// this runs twice, once at the death and once in Release, so each step must bear repeating.
void UIActorStatusWidget::DisconnectFromActor()
{
    healthBar->Shutdown();
    shieldBar->Shutdown();
    statusEffectDisplay->Shutdown();
    subscriptions.Clear();
    actor = {};
}

void UIActorStatusWidget::Release()
{
    DisconnectFromActor();
    waitingForOutro = false;
    // Otherwise the next user of this instance, if it does not follow its actor, would trail the
    // old one.
    actorTransform = {};
    GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

void UIActorStatusWidget::Update()
{
    // The flag is set only by OnActorDeath, which needs a controller, so animController is present
    // whenever it is read here.
    if (waitingForOutro && animController->Off())
        Release();
}

void UIActorStatusWidget::LateUpdate()
{
    // A discarded actor has left the arena, and the outro ends where it fell.
    if (actorTransform && actorTransform->GetObject().ActiveInHierarchy())
        GetTransform().SetPosition(
            MathUtil::WorldToHudPos(actorTransform->Position() + widgetOffset + actorWidgetOffset));
}

void UIActorStatusWidget::Follow()
{
    actorTransform = actor->GetTransform();
    GetTransform().SetParent(ArenaEntityManager::Instance().GetTransform(), Keep::Local);
    // The scale is relative to the parent, so it is set once the new parent is in place.
    GetTransform().SetLocalScale(initialLocalScale);
    // The height is read once: a mesh 2 units high lifts the widget by 2, on top of widgetOffset,
    // and a later change of height has no effect.
    actorWidgetOffset = Vector3::up * actor->Data().Get<AppearanceDataComponent>().MeshHeight();
}

void UIActorStatusWidget::ShowPortrait() const
{
    // The boss test comes first, so a boss gets its own portrait whatever its category. An actor
    // of some other category leaves the portrait as it was.
    if (ActorUtils::IsBoss(actor))
        portrait->ShowBoss(actor->Tag());
    else if (actor->Category() == ActorCategory::Villain)
        portrait->ShowVillain(actor->Tag(), actor->Data().Get<ElementDataComponent>().GetElement());
    else if (actor->Category() == ActorCategory::Hero)
        portrait->ShowHero(actor->Tag(), HeroEvoLevel());
}

int UIActorStatusWidget::HeroEvoLevel() const
{
    // An opponent's hero evolves on its own player's record, which this player does not hold; asking for it here
    // would make an empty record of a hero that this player may not own.
    if (!ActorUtils::IsActorPlayerOwned(actor))
        return actor->Data().Get<AppearanceDataComponent>().EvoLevel();
    return GlimmetManager::Instance().GetGlimmetLevelData(actor->Tag())->EvoLevel();
}

void UIActorStatusWidget::OnDamagePreviewComplete()
{
    // Both bars report here. If health finishes while the shield is still draining, the first call
    // does nothing and the shield's own call passes the news on.
    if (animController && healthBar->PreviewComplete() && shieldBar->PreviewComplete())
        animController->OnPreviewComplete();
}

void UIActorStatusWidget::OnActorDeath()
{
    animController->OnDeath();
    // From here Update watches for the end of the outro. The bars and effects are disconnected at
    // once, so they no longer depend on the dead actor.
    waitingForOutro = true;
    DisconnectFromActor();
}

} // namespace glimmets
