// Tuning that goes by an actor's class and role rather than by the actor.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{

class Actor;

class ActorDefaultSettings : public BasicSettingsDatabaseItem
{
public:
    struct MaxPowerTuning
    {
        // An unknown class counts as a smacker.
        float GetMaxPower(const Actor& actor) const;
        float GetMaxPower(std::string_view type, std::string_view role) const;
        float GetJumperMaxPower() const { return jumperMaxPower; }
        // How long a launch takes to feel the full drag.
        float GetDragTime(const Actor& actor) const;
        float GetDragTime(std::string_view type, std::string_view role) const;

        float smackerMaxPower = 0;
        float blasterMaxPower = 0;
        float jumperMaxPower = 0;
        float straferMaxPower = 0;
        float smackerDragTime = 0;
        float blasterDragTime = 0;
        float straferDragTime = 0;
        float defenderMaxPowerMultiplier = 0;
        float defenderDragTimeMultiplier = 0;
        float bruiserMaxPowerMultiplier = 0;
        float bruiserDragTimeMultiplier = 0;
    };

    struct StraferTuning
    {
        float minShotCooldown = 0;
        float maxShotCooldown = 0;
    };

    struct JumperTuning
    {
        float jumpDuration = 0;
        float gravityMagnitude = 0;
        float heightScale = 0;
    };

    struct MortarProjectileTuning
    {
        float gravity = 0;
        float heightScale = 0;
    };

    MaxPowerTuning maxPowerSettings;
    StraferTuning straferSettings;
    JumperTuning jumperSettings;
    MortarProjectileTuning mortarProjectileSettings;
    float maxShieldPercentOfHealth = 0;
    float heavilyInjuredPercentage = 0;

private:
    void ReadSettings() override;
};

} // namespace glimmets
