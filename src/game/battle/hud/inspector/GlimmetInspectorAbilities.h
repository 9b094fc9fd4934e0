// The inspected actor's triggered abilities, as buttons that show their cooldown and start their aiming.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/model/AbilitySlot.h"
#include "game/battle/hud/ActorSubscriptions.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

class AbilityInventoryDataComponent;
class ITriggeredAbilityDataComponent;
class UIColorWidgetCollection;

// One pooled button for one ability slot. Each use runs from Initialize to Shutdown, and the flags
// below describe only that use.
class GlimmetInspectorAbilityButton : public Component
{
public:
    static void Describe(Type<GlimmetInspectorAbilityButton>& type);

    // Requires a slot with a triggered ability.
    void Initialize(const AbilityInventoryDataComponent& inventory, AbilitySlot slot);
    void Shutdown();
    void OnActivateAbility();

private:
    void LoadIcon();
    // Called from Initialize only, so the label and mask show the state at that moment.
    void ShowCooldown();
    void OnTurnUsed() { turnUsed = true; }
    void OnAimingStarted() { abilityAimActive = true; }
    void OnAimingCancelled() { abilityAimActive = false; }

    Handle<Animator> animator;
    Handle<UIColorWidgetCollection> colorWidgetCollection;
    Handle<TextureWidget> abilityIcon;
    Handle<Label> cooldownLabel;
    Handle<SpriteWidget> cooldownRadialMask;

    Handle<Actor> actor;
    AbilitySlot abilitySlot = AbilitySlot::PrimaryTriggered;
    Handle<ITriggeredAbilityDataComponent> abilityData;
    // Set by the actor's events and reset only by Initialize, so a button stays spent for as long
    // as this actor is displayed.
    bool turnUsed = false;
    // True from the actor's aiming event until its cancelled event, which keeps a second press
    // from opening another panel.
    bool abilityAimActive = false;
    ActorSubscriptions subscriptions;
};

class GlimmetInspectorAbilityCollection : public Component
{
public:
    static void Describe(Type<GlimmetInspectorAbilityCollection>& type);

    // Abilities that evolution has yet to unlock get no button.
    void Initialize(const AbilityInventoryDataComponent& inventory);
    void Shutdown();

private:
    Handle<UIGrid> grid;
    // Instances need a GlimmetInspectorAbilityButton and a PrefabCacheInstance, as Shutdown uses
    // both on each.
    Handle<SceneObject> abilityButtonPrefab;
};

} // namespace glimmets
