// A mortar stays where it is and lobs shells that burst where they land. Its triggered ability sharpens its aim.
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shooting/BlasterDefaultBases.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/StatModifierStatusEffects.h"

namespace glimmets
{

class StationaryMortarDefaultAttributeSet : public BlasterDefaultAttributeSetBase
{
public:
    float aoeRadius = 0;

private:
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::StationaryMortar; }
    void Map(const XmlFields& xml) override
    {
        // The shared blaster attributes are read by the base; without this call they would stay at
        // their defaults.
        BlasterDefaultAttributeSetBase::Map(xml);
        xml.Required("aoeRadius", aoeRadius);
    }
};

class StationaryMortarDefaultDataComponent : public BlasterDefaultDataComponentBase<StationaryMortarDefaultAttributeSet>
{
};

// Fires through a mortar reaction and deals the damage itself when a shell reports back, measured
// from where the shell is then.
class StationaryMortarDefaultAbility : public DefaultAbilityBehaviourBase<StationaryMortarDefaultDataComponent>
{
    void BuildReactions() override
    {
        AddReaction<MortarBlasterReaction>(Xml().projectileActorTag, DataSet().BlasterData()).boneToAttachTo =
            Xml().boneToShootFrom;
    }

    void OnProxy(const ProxyPayload& report) override
    {
        // A report from another origin has no shell to measure a burst from.
        if (report.originCategory != ActorCategory::Projectile)
            return;
        const Vector3 impact = report.proxyActor->GetTransform().Position();
        // Enemies and destructible obstacles are joined into one list, so that a single damage
        // action covers the whole burst. A direct hit gets no special treatment: what counts is
        // being within aoeRadius of the impact. A shell that lands near nothing queues no damage.
        ActorList targets = ActorUtils::GetEnemiesInRangeOf(MyActor(), impact, Xml().aoeRadius);
        std::ranges::copy(ActorUtils::GetDestructibleObstaclesWithinRadius(impact, Xml().aoeRadius),
                          std::back_inserter(targets));
        if (!targets.empty())
            Queue().DealDamage(targets, Damage::Type::Physical, DataSet().DamageAbilityStat());
    }
};

REGISTER_ABILITY(StationaryMortarDefault);

class MortarTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // How long the buff lasts, handed on unchanged to TryStatusEffect.
    int turnDuration = 0;
    LeveledStat critBuffData;
    LeveledStat critBuffAccuracyData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("turnDuration", turnDuration);
        // Two separate child elements: one for the size of the buff, the other for the accuracy
        // with which it is tried.
        xml.Child("CritBuff", critBuffData);
        xml.Child("CritBuffAccuracy", critBuffAccuracyData);
    }
};

class MortarTriggeredDataComponent : public TriggeredAbilityDataComponent<MortarTriggeredAttributeSet>
{
};

class MortarTriggeredAbility : public TriggeredAbilityBehaviourBase<MortarTriggeredDataComponent>
{
    void ExecuteAbility() override
    {
        const auto buff =
            std::make_shared<CritChanceUpStatusEffect>(Stat(Xml().critBuffData), StatModifierPackage::Mode::Flat);
        // The mortar is its own target, yet the buff still goes through TryStatusEffect with an
        // accuracy, so it is an attempt and not a certainty.
        Queue().TryStatusEffect(MyActor(), buff, Xml().turnDuration, Stat(Xml().critBuffAccuracyData));
    }
};

REGISTER_ABILITY(MortarTriggered);

} // namespace glimmets
