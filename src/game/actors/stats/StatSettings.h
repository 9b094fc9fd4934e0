// The bounds of effect chances, the defence curve and the limit of lifesteal.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{

class StatSettings : public BasicSettingsDatabaseItem
{
public:
    struct EffectAccuracyTuning
    {
        float minimumHitChance = 0;
        float maximumHitChance = 0;
        float minimumResistanceChance = 0;
        float maximumResistanceChance = 0;
    };

    struct DefenseTuning
    {
        float maxDefense = 0;
        float maxReduction = 0;
    };

    EffectAccuracyTuning effectAccuracy;
    DefenseTuning defense;
    float lifestealMaxPercent = 0;

private:
    void ReadSettings() override;
};

} // namespace glimmets
