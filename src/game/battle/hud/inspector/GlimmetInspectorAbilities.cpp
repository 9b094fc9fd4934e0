/*
 * Turns the inspected actor's triggered abilities into pooled buttons under a grid. The collection
 * checks each slot and hands the inventory to a button, which draws icon and cooldown once and
 * then listens to the actor's events to learn when it may no longer be pressed. A valid press
 * selects the slot on the actor and opens the aiming panel. Each button is shut down before it
 * returns to the cache, so that it carries no subscription or loaded icon into its next use.
 */
#include "game/battle/hud/inspector/GlimmetInspectorAbilities.h"

#include "engine/render/Texture.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/aiming/panel/ActiveAbilityPanel.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetInspectorAbilityButton, Component);
REGISTER_TYPE(GlimmetInspectorAbilityCollection, Component);

void GlimmetInspectorAbilityButton::Describe(Type<GlimmetInspectorAbilityButton>& type)
{
    type.Field("animator", &GlimmetInspectorAbilityButton::animator);
    type.Field("colorWidgetCollection", &GlimmetInspectorAbilityButton::colorWidgetCollection);
    type.Field("abilityIcon", &GlimmetInspectorAbilityButton::abilityIcon);
    type.Field("cooldownLabel", &GlimmetInspectorAbilityButton::cooldownLabel);
    type.Field("cooldownRadialMask", &GlimmetInspectorAbilityButton::cooldownRadialMask);
    type.Method("OnActivateAbility", &GlimmetInspectorAbilityButton::OnActivateAbility);
}

// The slot must hold a triggered ability, because abilityData is used below without a check. The
// collection makes sure of this before it asks for a button.
void GlimmetInspectorAbilityButton::Initialize(const AbilityInventoryDataComponent& inventory, AbilitySlot slot)
{
    actor = inventory.MyActor();
    abilitySlot = slot;
    abilityData = inventory.GetAbilityDataForSlot(slot).As<ITriggeredAbilityDataComponent>();
    // The button comes from a cache and may still carry the flags of the actor it showed before.
    turnUsed = abilityAimActive = false;

    colorWidgetCollection->ShowColorType(actor->Data().Get<ElementDataComponent>().GetElement());
    LoadIcon();
    ShowCooldown();
    // The animator's flag is also the button's own record of availability: OnActivateAbility reads
    // it back. An actor that the player does not own gets false, so its buttons show cooldowns but
    // start nothing.
    animator->SetBool("Available", ActorUtils::IsActorPlayerOwned(actor) &&
                                       GameStateManager::Arena().turnData.CanActorTakeAction(actor));

    using Self = GlimmetInspectorAbilityButton;
    // Launching the actor and starting a triggered ability both use up the turn, so they share a
    // handler. Aiming has its own pair, because it can be cancelled and tried again.
    subscriptions.Direct<ActorEvents::LaunchActor>(actor, {this, &Self::OnTurnUsed});
    subscriptions.Direct<ActorEvents::TriggeredAbilityInitiated>(actor, {this, &Self::OnTurnUsed});
    subscriptions.Direct<ActorEvents::TriggeredAbilityAiming>(actor, {this, &Self::OnAimingStarted});
    subscriptions.Direct<ActorEvents::TriggeredAbilityCancelled>(actor, {this, &Self::OnAimingCancelled});
}

void GlimmetInspectorAbilityButton::Shutdown()
{
    // LoadIcon requests its texture under this same key, so the bucket holds what this button
    // loaded.
    AssetsRegistrar::UnloadBucket(this);
    subscriptions.Clear();
    actor = {};
}

// A press changes no flag here. The abilityAimActive flag follows the actor's aiming and cancelled
// events, and turnUsed the events that spend the turn.
void GlimmetInspectorAbilityButton::OnActivateAbility()
{
    // Only the actor whose turn it is aims; the inspector may still show one after the selection has moved on.
    if (!abilityData->AbilityIsReady() || turnUsed || abilityAimActive || !animator->GetBool("Available") ||
        !GameStateManager::Arena().turnData.IsActorSelected(actor))
        return;
    // The slot is selected before the panel is pushed, so the actor's selection already matches
    // the ability that the panel receives.
    actor->Data().Get<SelectedAbilityDataComponent>().SelectAbility(abilitySlot);
    MenuManager::Instance().Push<ActiveAbilityPanel>(
        std::make_shared<ActiveAbilityPanel::Context>(actor->Tag(), abilityData), MenuTransition::Options::None);
}

// The icon is cleared first, so a reused button does not show the previous ability while the new
// texture loads, and stays blank if there is no path. The callback keeps its own copy of the path,
// since it may run after this method has returned.
void GlimmetInspectorAbilityButton::LoadIcon()
{
    abilityIcon->SetMainTexture({});
    const std::string path = abilityData->AbilityXml().iconPath;
    if (!path.empty())
        AssetsRegistrar::LoadAsset(
            this, path, {this, [this, path] { abilityIcon->SetMainTexture(VAMAPI::GetAsset<Texture>(path)); }});
}

// The mask fills up as the cooldown runs out: with 1 remaining of 4 it is 1 - 0.25 = 0.75, and
// with 0 remaining it is 1. The lower limit of 1 prevents a division by zero for abilities without
// a cooldown, and the casts prevent an integer division, which would turn 1 / 4 into 0.
void GlimmetInspectorAbilityButton::ShowCooldown()
{
    const int remaining = abilityData->RemainingCooldown();
    const int cooldown = std::max(abilityData->AbilityXml().cooldown, 1);
    cooldownLabel->SetText(std::to_string(remaining));
    cooldownRadialMask->SetFillAmount(1 - static_cast<float>(remaining) / static_cast<float>(cooldown));
    animator->SetBool("AbilityIsReady", abilityData->AbilityIsReady());
}

void GlimmetInspectorAbilityCollection::Describe(Type<GlimmetInspectorAbilityCollection>& type)
{
    type.Field("grid", &GlimmetInspectorAbilityCollection::grid);
    type.Field("abilityButtonPrefab", &GlimmetInspectorAbilityCollection::abilityButtonPrefab);
}

void GlimmetInspectorAbilityCollection::Initialize(const AbilityInventoryDataComponent& inventory)
{
    for (const AbilitySlot slot : {AbilitySlot::PrimaryTriggered, AbilitySlot::SecondaryTriggered})
    {
        const auto ability = inventory.GetAbilityDataForSlot(slot).As<ITriggeredAbilityDataComponent>();
        // An empty slot, or one whose ability is not of the triggered kind, yields an empty
        // handle, which has to be tested before the evolution is asked about.
        if (!ability || !ability->MeetsEvoRequirements())
            continue;
        const auto button = PrefabCacheManager::Instance().GetInstance(abilityButtonPrefab, grid->GetTransform());
        button->GetComponent<GlimmetInspectorAbilityButton>()->Initialize(inventory, slot);
    }
    // One layout pass after the loop is enough, as nothing is shown between the two additions.
    grid->Reposition();
}

// No list of buttons is kept; they are found as the grid's children. Anything else placed under
// the grid would be taken for a button.
void GlimmetInspectorAbilityCollection::Shutdown()
{
    for (const Handle<Transform>& button : grid->GetTransform().Children())
    {
        button->GetComponent<GlimmetInspectorAbilityButton>()->Shutdown();
        button->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    }
}

} // namespace glimmets
