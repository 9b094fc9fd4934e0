// A turret: it stays where it is, and fires a volley on its turn.
#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/shooting/BlasterDefaultBases.h"

namespace glimmets
{

class StationaryBlasterDefaultAttributeSet : public BlasterDefaultAttributeSetBase
{
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::StationaryBlaster; }
};

class StationaryBlasterDefaultDataComponent
    : public BlasterDefaultDataComponentBase<StationaryBlasterDefaultAttributeSet>
{
};

class StationaryBlasterDefaultAbility : public DefaultAbilityBehaviourBase<StationaryBlasterDefaultDataComponent>
{
    void BuildReactions() override { AddReaction(DataSet().MakeBulletReaction()); }
    void OnProxy(const ProxyPayload& report) override { DealRangedDamage(report); }
};

REGISTER_ABILITY(StationaryBlasterDefault);

} // namespace glimmets
