#include "game/abilities/shared/MortarBarrage.h"

#include "game/abilities/actions/SpawnActions.h"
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
    return SelectedTargets()[targetIndex++]->GetTransform().Position();
}

void MortarBarrageAbility::OnLoad()
{
    TriggeredAbilityBehaviour::OnLoad();
    PrecacheProjectiles(ShellTag(), Targeting().maxTargets);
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
