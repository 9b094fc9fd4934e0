// Drives the animators of the gear upgrade menu together.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class GearUpgradeAnimController : public Component
{
public:
    static void Describe(Type<GearUpgradeAnimController>& type);

    void SetGearLevel(int gearLevel);
    void SetStatCount(int count);
    void SetLuckyBool(bool luckyChance, int statNum);
    void PrepAnimations() { TriggerAll("eventPrep"); }
    /// Called by an event of the menu's clip.
    void StartUpgradeLevelEvents();
    void UpgradeEventsComplete() { TriggerAll("eventDone"); }

private:
    void TriggerAll(const char* trigger);

    Handle<Animator> upgradeMenuAnimator;
    Handle<Animator> upgradeModelAnimator;
    Handle<Animator> upgradeLevelAnimator;
    std::vector<Handle<Animator>> statAnimators;
};

} // namespace glimmets
