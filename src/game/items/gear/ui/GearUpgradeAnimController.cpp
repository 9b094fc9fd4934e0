/*
 * Passes the state of a gear upgrade on to animators for the menu, the model, the level and the
 * stat rows. The setters each write one parameter on one animator, while the prep and done
 * triggers go through TriggerAll to the menu, the model and the active rows. The level animator is
 * left out of that and gets its own trigger from StartUpgradeLevelEvents.
 */
#include "game/items/gear/ui/GearUpgradeAnimController.h"

#include "engine/animation/Animator.h"

namespace glimmets
{

REGISTER_TYPE(GearUpgradeAnimController, Component);

void GearUpgradeAnimController::Describe(Type<GearUpgradeAnimController>& type)
{
    type.Field("upgradeMenuAnimator", &GearUpgradeAnimController::upgradeMenuAnimator);
    type.Field("upgradeModelAnimator", &GearUpgradeAnimController::upgradeModelAnimator);
    type.Field("upgradeLevelAnimator", &GearUpgradeAnimController::upgradeLevelAnimator);
    type.Field("statAnimators", &GearUpgradeAnimController::statAnimators);
    type.Method("StartUpgradeLevelEvents", &GearUpgradeAnimController::StartUpgradeLevelEvents);
}

void GearUpgradeAnimController::SetGearLevel(int gearLevel)
{
    upgradeLevelAnimator->SetInteger("level", gearLevel);
}

void GearUpgradeAnimController::SetStatCount(int count)
{
    upgradeMenuAnimator->SetInteger("statCount", count);
}

void GearUpgradeAnimController::SetLuckyBool(bool luckyChance, int statNum)
{
    // Rows count from 0. A number with no row, including a negative one, which turns into a huge
    // size_t, makes at() throw.
    statAnimators.at(size_t(statNum))->SetBool("lucky", luckyChance);
}

void GearUpgradeAnimController::StartUpgradeLevelEvents()
{
    upgradeLevelAnimator->SetTrigger("eventGo");
}

void GearUpgradeAnimController::TriggerAll(const char* trigger)
{
    upgradeMenuAnimator->SetTrigger(trigger);
    upgradeModelAnimator->SetTrigger(trigger);
    // A hidden row would keep the trigger for the next gear.
    for (const auto& animator : statAnimators)
        if (animator->IsActiveAndEnabled())
            animator->SetTrigger(trigger);
}

} // namespace glimmets
