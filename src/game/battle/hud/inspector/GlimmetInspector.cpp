/*
 * Presents one live actor in the battle inspector. DisplayActor derives animator flags from the
 * arena's turn data, then hands the actor to the stats and to the panel of its side, which passes
 * it on to its portrait, abilities and effects. Stats and effects share one callback into a single
 * tooltip. Shutdown takes the panels down again, and must come between two calls of DisplayActor
 * because the panels gather pooled children and subscriptions.
 */
#include "game/battle/hud/inspector/GlimmetInspector.h"

#include "engine/render/Texture.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/battle/hud/inspector/GlimmetInspectorAbilities.h"
#include "game/battle/hud/inspector/GlimmetInspectorEffects.h"
#include "game/battle/hud/inspector/GlimmetInspectorStats.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(GlimmetInspectorPortrait, Component);
REGISTER_TYPE(GlimmetInspectorActorPanel, Component);
REGISTER_TYPE(GlimmetInspector, Component);

void GlimmetInspectorPortrait::Describe(Type<GlimmetInspectorPortrait>& type)
{
    type.Field("portrait", &GlimmetInspectorPortrait::portrait);
    type.Field("nameLabel", &GlimmetInspectorPortrait::nameLabel);
}

// The portrait depends on both the current appearance and the element. Without a current
// appearance the texture is set to null, so the portrait of an earlier actor does not linger.
void GlimmetInspectorPortrait::Show(const Actor& actor)
{
    const AppearanceData* look = actor.Data().Get<AppearanceDataComponent>().CurrentAppearanceData();
    const std::string& element = actor.Data().Get<ElementDataComponent>().GetElement();
    portrait->SetMainTexture(look ? look->defaultPortraitData.GetPortrait(element) : nullptr);
    nameLabel->SetText(ActorUtils::GetLocalizedName(actor.Tag()));
}

void GlimmetInspectorActorPanel::Describe(Type<GlimmetInspectorActorPanel>& type)
{
    type.Field("portrait", &GlimmetInspectorActorPanel::portrait);
    type.Field("abilityCollection", &GlimmetInspectorActorPanel::abilityCollection);
    type.Field("effectCollection", &GlimmetInspectorActorPanel::effectCollection);
}

// The abilities get only the inventory, from which each button finds its actor. The effects need
// the actor itself, because they subscribe to its events.
void GlimmetInspectorActorPanel::Initialize(const Handle<Actor>& actor, const DisplayTooltipDelegate& tooltipCallback)
{
    portrait->Show(*actor);
    abilityCollection->Initialize(actor->Data().Get<AbilityInventoryDataComponent>());
    effectCollection->Initialize(actor, tooltipCallback);
}

// The portrait holds no subscription or pooled object, so it needs no step here and keeps its last
// picture and name.
void GlimmetInspectorActorPanel::Shutdown()
{
    effectCollection->Shutdown();
    abilityCollection->Shutdown();
}

void GlimmetInspector::Describe(Type<GlimmetInspector>& type)
{
    type.Field("heroPanel", &GlimmetInspector::heroPanel);
    type.Field("enemyPanel", &GlimmetInspector::enemyPanel);
    type.Field("statCollection", &GlimmetInspector::statCollection);
    type.Field("tooltip", &GlimmetInspector::tooltip);
    type.Field("colorWidgetCollection", &GlimmetInspector::colorWidgetCollection);
    type.Field("animator", &GlimmetInspector::animator);
}

void GlimmetInspector::DisplayActor(const Handle<Actor>& shown)
{
    actor = shown;
    initialized = true;
    const ArenaTurnData& turn = GameStateManager::Arena().turnData;
    const bool own = ActorUtils::IsActorPlayerOwned(actor);
    // Availability needs the turn of the actor's own side as well as the actor's own ability to
    // act. For an enemy inspected during the player's turn, own is false and IsEnemyTurn is asked,
    // so "ActorIsAvailable" is false while "InspectingEnemy" is true.
    const bool isItsSidesTurn = own ? turn.IsPlayerTurn() : turn.IsEnemyTurn();
    animator->SetBool("PlayerTurn", turn.IsPlayerTurn());
    animator->SetBool("ActorIsAvailable", isItsSidesTurn && turn.CanActorTakeAction(actor));
    animator->SetBool("DisplayingActor", true);
    animator->SetBool("InspectingEnemy", turn.IsPlayerTurn() && !own);

    // The delegate is bound to the tooltip component itself, so stats and effects raise the same
    // tooltip instead of each owning one.
    const DisplayTooltipDelegate showTooltip{&*tooltip, &GlimmetInspectorTooltip::DisplayTooltip};
    tooltip->Initialize();
    statCollection->Initialize(actor, showTooltip);
    // Both panels are switched every time, since the previous actor may have belonged to the other
    // side. Only the matching one is then initialized.
    heroPanel->GetObject().SetActive(own);
    enemyPanel->GetObject().SetActive(!own);
    (own ? heroPanel : enemyPanel)->Initialize(actor, showTooltip);
    colorWidgetCollection->ShowColorType(actor->Data().Get<ElementDataComponent>().GetElement());
}

// The side of the last actor is not remembered, and the handle is already cleared, so both panels
// are shut down. The effect list of the panel that was not used is simply empty.
void GlimmetInspector::Shutdown()
{
    animator->SetBool("DisplayingActor", false);
    initialized = false;
    actor = {};
    tooltip->Shutdown();
    heroPanel->Shutdown();
    enemyPanel->Shutdown();
}

} // namespace glimmets
