/*
 * Gives each spawned boss a status widget fixed in the HUD. A spawn event leads to
 * AssignBossActor, which makes the widget but keeps it hidden; the StageReady event then shows the
 * widgets of the bosses on record. A death removes the record, releases the widget and starts a
 * countdown, which Update runs.
 */
#include "game/battle/hud/status/UIBossHUD.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/battle/hud/status/UIActorStatusWidget.h"

namespace glimmets
{

REGISTER_TYPE(UIBossHUD, Component);

void UIBossHUD::Describe(Type<UIBossHUD>& type)
{
    type.Field("bossActorStatusWidgetPrefabPath", &UIBossHUD::bossActorStatusWidgetPrefabPath);
    type.Field("delayBeforeDisabling", &UIBossHUD::delayBeforeDisabling);
}

void UIBossHUD::AwakeDerived()
{
    subscriptions.Broadcast<ActorEvents::StageReady>({this, &UIBossHUD::OnAfterStageTransition});
    subscriptions.Broadcast<ActorEvents::ActorSpawned>({this, &UIBossHUD::OnActorSpawned});
}

void UIBossHUD::OnDestroyDerived()
{
    subscriptions.Clear();
    for (auto& [actor, boss] : bosses)
    {
        boss.subscriptions.Clear();
        if (boss.widget)
            boss.widget->DisconnectFromActor();
    }
}

void UIBossHUD::AssignBossActor(const Handle<Actor>& actor)
{
    Boss& boss = bosses[actor];
    boss.widget = UIActorStatusWidget::AttachNewInstanceToActor(actor, false, bossActorStatusWidgetPrefabPath);
    boss.widget->GetTransform().SetParent(GetTransform(), Keep::Local);
    // Stays hidden until OnAfterStageTransition activates it.
    boss.widget->GetObject().SetActive(false);
    // The handler captures the actor, so OnDeath knows which record to look up when several bosses
    // are present.
    boss.subscriptions.Direct<ActorEvents::ActorDeath>(actor,
                                                       {this, [this, actor](const ActorEvent&) { OnDeath(actor); }});
}

void UIBossHUD::OnActorSpawned(const ActorEvent& event)
{
    if (const Handle<Actor>& actor = event.As<BasicActorPayload>().actor; ActorUtils::IsBoss(actor))
        AssignBossActor(actor);
}

void UIBossHUD::OnAfterStageTransition()
{
    for (const auto& [actor, boss] : bosses)
        boss.widget->GetObject().SetActive(true);
    // Stops a countdown still running from an earlier death, so that it hides nothing in the new
    // stage.
    disablingTimer = -1;
}

void UIBossHUD::OnDeath(const Handle<Actor>& actor)
{
    Boss* boss = bosses.Find(actor);
    if (!boss)
        return;
    // Copied out first, because erasing the record destroys the Boss that boss points to.
    const Handle<UIActorStatusWidget> widget = boss->widget;
    boss->subscriptions.Clear();
    bosses.erase(actor);
    disablingTimer = delayBeforeDisabling;
    disabledWidget = widget;
    widget->Release();
}

void UIBossHUD::Update()
{
    if (disablingTimer < 0)
        return;
    // With a delay of 1 and frames of 0.4 seconds the timer goes 0.6, 0.2, -0.2, and the third
    // frame hides the widget. From then on the check above returns early until the next death.
    disablingTimer -= Time::DeltaTime();
    if (disablingTimer < 0 && disabledWidget)
        disabledWidget->GetObject().SetActive(false);
}

} // namespace glimmets
