// The stat modifiers of gear, which grow with its level.
#pragma once

#include "game/actors/stats/StatModifier.h"

namespace glimmets
{

// The level and increment start at 0, so until SetGearInfo has run a modifier gives its bare base
// value.
class GearStatModifier : public StatModifier
{
public:
    void SetGearInfo(int level, float increment)
    {
        gearLevel = level;
        upgradeIncrement = increment;
    }

    int gearLevel = 0;
    float upgradeIncrement = 0;

protected:
    // Growth is linear: a base of 10 with an increment of 2 gives 16 at level 3.
    float AtLevel(float base) const { return base + float(gearLevel) * upgradeIncrement; }
};

class GearModStatAdditive : public GearStatModifier
{
public:
    float GetAdditive() const override { return AtLevel(additive); }

    float additive = 0;

private:
    void Map(const XmlFields& xml) override { xml.Required("additive", additive); }
};

class GearModStatMultiplier : public GearStatModifier
{
public:
    // The increment is added to the multiplier, not compounded: 0.1 with 0.02 a level is 0.16 at
    // level 3.
    float GetMultiplier() const override { return AtLevel(addedMultiplier); }

    float addedMultiplier = 0;

private:
    void Map(const XmlFields& xml) override { xml.Required("multiplier", addedMultiplier); }
};

} // namespace glimmets
