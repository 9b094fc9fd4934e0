// A volley of relays that hurts each target and may leave it taking more damage from everyone for some turns. The hit
// lands before the amplification, so that it is not amplified itself.
#pragma once

#include "game/abilities/shared/RelayVolley.h"

namespace glimmets
{

class AmplifyingVolleyAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    int damageAmplificationDuration = 0;
    LeveledStat damageData;
    LeveledStat damageAmplificationAccuracyData;
    // A whole factor on the damage taken, such as 1.25.
    LeveledStat damageAmplificationMultiplierData;

protected:
    void Map(const XmlFields& xml) override;
};

// Each kit orders the description's values its own way; the upgrade's are the same for all.
class AmplifyingVolleyData : public ITriggeredAbilityDataComponent
{
protected:
    // What the factor adds, as a percentage: 1.25 shows as 25.00.
    std::string AmplificationText() const;
    Texts UpgradeValues(int level) const override;

private:
    const AmplifyingVolleyAttributeSet& Volley() const { return XmlAs<AmplifyingVolleyAttributeSet>(); }
};

class AmplifyingVolleyAbility : public RelayVolleyAbility
{
private:
    void OnProxy(const ProxyPayload& report) override;
};

template <std::derived_from<AmplifyingVolleyAttributeSet> Set>
using AmplifyingVolleyDataComponent = AbilityDataComponent<AmplifyingVolleyData, Set>;
template <std::derived_from<AmplifyingVolleyData> Data>
using AmplifyingVolleyAbilityBase = AbilityBehaviourBase<AmplifyingVolleyAbility, Data>;

} // namespace glimmets
