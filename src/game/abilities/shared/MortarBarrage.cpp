/*
 * Feeds a mortar reaction with the positions of the selected targets, one per request. The data
 * component keeps the place in the list, and the ability sets it back at the end of the actor's
 * turn, so that the next barrage starts from the first target.
 */
#include "game/abilities/shared/MortarBarrage.h"

#include "game/abilities/shooting/BlasterReactions.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

void MortarBarrageData::OnInitialize()
{
    ITriggeredAbilityDataComponent::OnInitialize();
    blasterData = {{this, &MortarBarrageData::FindTargetLocation}, GetPotentialTargetCount()};
    ResetTargetIndex();
}

std::optional<Vector3> MortarBarrageData::FindTargetLocation()
{
    if (targetIndex >= SelectedTargets().size())
        return std::nullopt;
    // Reading also moves the index on, so each call uses up one target. Past the last one the
    // method gives no point, and the reaction then fires nothing.
    return SelectedTargets()[targetIndex++]->GetTransform().Position();
}

std::vector<TriggeredAbilityBehaviour::Precache> MortarBarrageAbility::ActorsToPrecache() const
{
    return {{Targeting().maxTargets, ShellTag(), ActorCategory::Projectile}};
}

void MortarBarrageAbility::BuildReactions()
{
    AddReaction<MortarBlasterReaction>(ShellTag(), Barrage().BlasterData(), TargetValidators::Enemy());
}

void MortarBarrageAbility::OnExecute(const ActorEvent& event)
{
    TriggeredAbilityBehaviour::OnExecute(event);
    if (event.Is<ActorEvents::ActorTurnEnd>())
        Barrage().ResetTargetIndex();
}

} // namespace glimmets
