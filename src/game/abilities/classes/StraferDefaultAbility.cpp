// A strafer shoots while it rolls.
#include "game/abilities/bases/AbilityBehaviour.h"
#include "game/abilities/classes/StraferReaction.h"
#include "game/abilities/reactions/LaunchReactions.h"
#include "game/actors/ActorUtils.h"

namespace glimmets
{

class StraferDefaultAttributeSet : public DefaultAbilityAttributeSet
{
public:
    std::string projectileActorTag;
    bool tintProjectile = true;
    BasicStat smackDamageData;

private:
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::Smacker; }
    // The tag comes from the XML, so Map must have run before the dependencies are collected.
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(projectileActorTag); }
    void Map(const XmlFields& xml) override
    {
        DefaultAbilityAttributeSet::Map(xml);
        xml.Required("projectileActorTag", projectileActorTag);
        xml.Optional("tintProjectile", tintProjectile, true);
        xml.Child("SmackDamage", smackDamageData);
    }
};

class StraferDefaultDataComponent : public DefaultAbilityDataComponent<StraferDefaultAttributeSet>
{
};

class StraferDefaultAbility : public DefaultAbilityBehaviourBase<StraferDefaultDataComponent>
{
    void BuildReactions() override
    {
        // The launch range doubles as the distance within which the reaction looks for targets.
        AddReaction<StraferReaction>(Xml().projectileActorTag, Xml().LaunchData().range, Xml().tintProjectile);
        // Contact has its own stat, separate from the damage that OnProxy deals for the shots.
        AddReaction<SmackDamageReaction>(DataSet().BuildAbilityStatPackage(Xml().smackDamageData), Xml().damageType);
        AddReaction<LaunchReaction>();
    }

    void OnProxy(const ProxyPayload& report) override
    {
        // Reports of any other origin are dropped here; striking with the body is left to
        // SmackDamageReaction.
        if (report.originCategory != ActorCategory::Projectile)
            return;
        // The reaction also aims at enemy constructs, so a shot may strike something that is not a
        // glimmet. Such a target takes plain damage, while a glimmet takes ranged damage worked
        // out from the report.
        if (ActorUtils::IsActorGlimmet(report.targetActor))
            DealRangedDamage(report);
        else
            DealPlainDamage({report.targetActor});
    }
};

REGISTER_ABILITY(StraferDefault);

} // namespace glimmets
