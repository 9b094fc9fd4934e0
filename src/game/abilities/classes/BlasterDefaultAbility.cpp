// A blaster rolls into position, and fires a volley once it has come to rest.
#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/reactions/LaunchReactions.h"
#include "game/abilities/shooting/BlasterDefaultBases.h"

namespace glimmets
{

class BlasterDefaultAttributeSet : public BlasterDefaultAttributeSetBase
{
public:
    BasicStat smackDamageData;

private:
    void Map(const XmlFields& xml) override
    {
        // This override replaces the base's Map, so without this call whatever the base reads from
        // the XML would stay unset.
        BlasterDefaultAttributeSetBase::Map(xml);
        xml.Child("SmackDamage", smackDamageData);
    }
};

class BlasterDefaultDataComponent : public BlasterDefaultDataComponentBase<BlasterDefaultAttributeSet>
{
};

class BlasterDefaultAbility : public DefaultAbilityBehaviourBase<BlasterDefaultDataComponent>
{
    void BuildReactions() override
    {
        AddReaction(DataSet().MakeBulletReaction());
        AddReaction<LaunchReaction>();
        // Contact damage is built from the SmackDamage child, but it takes the damage type of the
        // ability as a whole.
        AddReaction<SmackDamageReaction>(DataSet().BuildAbilityStatPackage(Xml().smackDamageData), Xml().damageType);
    }

    // Every proxy report is dealt as ranged damage, whatever its origin; StraferDefaultAbility, by
    // contrast, looks at the origin first.
    void OnProxy(const ProxyPayload& report) override { DealRangedDamage(report); }
};

REGISTER_ABILITY(BlasterDefault);

} // namespace glimmets
