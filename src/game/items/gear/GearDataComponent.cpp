/*
 * Keeps the tokens in an actor's gear slots and the modifiers on its stats in step. Both ways in,
 * a whole list of ids or a single change by token, end in Wear, which alone swaps a slot and calls
 * for the old modifiers to go and the new ones to come.
 */
#include "game/items/gear/GearDataComponent.h"

#include "game/actors/core/Actor.h"
#include "game/actors/stats/StatDataComponent.h"
#include "game/foundation/EventManager.h"
#include "game/items/gear/GearManager.h"

namespace glimmets
{

REGISTER_TYPE(GearDataComponent, DataComponent);

void GearDataComponent::AssignEquippedGearListNoProfile(const EquippedGear& gearIds)
{
    for (size_t i = 0; i < equippedGearTokenObjects.size(); ++i)
        Wear(i,
             i < gearIds.size() && gearIds[i] ? GearManager::Instance().TryGetPlayerGearToken(*gearIds[i]) : nullptr);
}

void GearDataComponent::EquipGear(const GearTokenPtr& token)
{
    // Slots count from 1 and the array from 0, so slot 4 is index 3. A slot number of 0 turns into
    // a huge index, for which at() in Wear throws.
    Wear(size_t(token->SlotNumber - 1), token);
    EventManager::NotifyEvent("DailyMissions.EquipGear");
}

void GearDataComponent::UnequipGear(const GearTokenPtr& token)
{
    Wear(size_t(token->SlotNumber - 1), nullptr);
}

void GearDataComponent::EquipGearAndUnequip(const GearTokenPtr& oldToken, const GearTokenPtr& newToken)
{
    UnequipGear(oldToken);
    EquipGear(newToken);
}

void GearDataComponent::Wear(size_t index, const GearTokenPtr& token)
{
    // The exchange hands back the old token, which keeps it alive until its modifiers are off.
    // Putting the same gear on again therefore does not stack its modifiers.
    if (const GearTokenPtr worn = std::exchange(equippedGearTokenObjects.at(index), token))
        RemoveStatsForGear(*worn);
    if (token)
        ApplyStatsForGear(*token);
}

void GearDataComponent::ApplyStatsForGear(const GearToken& token)
{
    for (const StatModInfo& info : token.MetaData.ModifierInfo)
    {
        info.mod->SetGearInfo(token.Level, info.increment);
        MyActor()->Data().Get<StatDataComponent>().AddModifier(info.mod);
    }
}

void GearDataComponent::RemoveStatsForGear(const GearToken& token)
{
    for (const StatModInfo& info : token.MetaData.ModifierInfo)
        MyActor()->Data().Get<StatDataComponent>().RemoveModifier(info.mod);
}

} // namespace glimmets
