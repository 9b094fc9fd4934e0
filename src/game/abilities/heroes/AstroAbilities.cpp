// Astro punishes shields, and weakens what he shoots.
#include "game/abilities/bases/LeaderAbility.h"
#include "game/abilities/bases/PassiveAbility.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/projectiles/FireProjectileActions.h"
#include "game/abilities/shared/AmplifyingVolley.h"
#include "game/abilities/shared/ShieldBreakPassive.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/status/StatModifierStatusEffects.h"
#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

class AstroLeaderAttributeSet : public LeaderAbilityAttributeSet
{
public:
    LeveledStat accuracyBoostData;

private:
    void Map(const XmlFields& xml) override
    {
        // Reads the fields that all leader abilities share; this override would otherwise skip
        // them.
        LeaderAbilityAttributeSet::Map(xml);
        xml.Child("AccuracyBoostPercent", accuracyBoostData);
    }
};

class AstroLeaderDataComponent : public LeaderAbilityDataComponent<AstroLeaderAttributeSet>
{
    Texts DescriptionValues() const override { return {Percent(Xml().accuracyBoostData)}; }
    // Upgrade texts show what a level adds, while the description shows the value itself.
    Texts UpgradeValues(int level) const override { return {PercentGain(level, Xml().accuracyBoostData)}; }
};

// The team's effects land more often.
class AstroLeaderAbility : public StatModifierLeaderAbilityBehaviourBase<AstroLeaderDataComponent>
{
    void BuildModifiers() override
    {
        // The description reads the same accuracyBoostData, so the text and the effect change
        // together.
        AddStatModifier(StatType::StatEffectAccuracy, Stat(Xml().accuracyBoostData), Mode::AddedPercentage);
    }
};

REGISTER_ABILITY(AstroLeader);

// The attribute set, data component and ability add nothing to the shared shield-break passive.
// They give this hero distinct types to register and to load data into.
class AstroPrimaryPassiveAttributeSet : public ShieldBreakPassiveAttributeSet
{
};

class AstroPrimaryPassiveDataComponent : public ShieldBreakPassiveDataComponent<AstroPrimaryPassiveAttributeSet>
{
};

// His hits on shielded enemies deal more.
class AstroPrimaryPassiveAbility : public ShieldBreakPassiveAbilityBase<AstroPrimaryPassiveDataComponent>
{
};

REGISTER_ABILITY(AstroPrimaryPassive);

class AstroPrimaryTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    // Fixed in code and not read from XML. The dependency list, the precache and the shot all use
    // this one constant; with different tags, the shot could call for an actor that had not been
    // loaded in advance.
    static constexpr const char* ProjectileTag = "astroProjectile";

    // Sets the number of shots, the angle between them and the size of the pool together. A higher
    // number makes the ring denser and does not add a second turn.
    int numOfProjectiles = 0;
    LeveledStat damageData;

private:
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("numOfProjectiles", numOfProjectiles);
        xml.Child("Damage", damageData);
    }

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(ProjectileTag); }
};

class AstroPrimaryTriggeredDataComponent : public TriggeredAbilityDataComponent<AstroPrimaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {std::to_string(Xml().numOfProjectiles), Whole(Xml().damageData)};
    }
    // The number of projectiles is a plain int that does not grow with level, so damage is the one
    // gain to show.
    Texts UpgradeValues(int level) const override { return {WholeGain(level, Xml().damageData)}; }
};

// A ring of shots, starting along the world's forward axis whichever way he faces.
class AstroPrimaryTriggeredAbility : public TriggeredAbilityBehaviourBase<AstroPrimaryTriggeredDataComponent>
{
    static constexpr float projectileSpeed = 15;
    static constexpr float delayBetweenProjectiles = 0.03f;

    std::vector<Precache> ActorsToPrecache() const override
    {
        // One pooled projectile for each shot, because the whole ring can be in flight at once:
        // with 12 shots the last leaves 0.33 seconds after the first.
        return {{Xml().numOfProjectiles, Xml().ProjectileTag, ActorCategory::Projectile}};
    }

    void ExecuteAbility() override
    {
        // Held as a float so that the division below keeps its fraction: 7 shots stand about 51.4
        // degrees apart.
        const auto count = static_cast<float>(Xml().numOfProjectiles);
        // With 12 projectiles the angles run 0, 30, 60 up to 330 and the delays 0, 0.03, 0.06 up
        // to 0.33 seconds, so the ring opens as a quick sweep. With none the loop is not entered,
        // and nothing is divided by zero.
        for (int i = 0; i < Xml().numOfProjectiles; ++i)
            FireProjectile(360 / count * static_cast<float>(i), static_cast<float>(i) * delayBetweenProjectiles);
    }

    void FireProjectile(float angle, float delay)
    {
        auto& shot = Queue().Add<FireBulletProjectileAction>();
        // Marks the shot as this ability's, so that its hits are reported to OnProxy below.
        shot.owningBehaviour = ID();
        // Read when the shot is queued and not when it leaves, so all shots of a ring start from
        // the same point even if he is moved meanwhile.
        shot.spawnLocation = Position();
        // The turn is about the vertical axis, which keeps every shot level.
        shot.direction = Quaternion::Euler(0, angle, 0) * Vector3::forward;
        shot.targetValidator = &TargetValidators::Enemy();
        shot.speed = projectileSpeed;
        shot.projectileTag = Xml().ProjectileTag;
        shot.tintProjectileUsingOwnerElement = true;
        Actions().DelayBeforeActionExecute(shot, delay);
    }

    void OnProxy(const ProxyPayload& report) override
    {
        const ProjectileProxyPayload* shot = ProjectileProxyPayload::From(report);
        // From gives null for a report that is not a projectile's. Such a report carries no
        // distance travelled, which the range modifier needs.
        if (!shot)
            return;
        // An enemy takes effect damage, adjusted for how far the shot flew. A destructible
        // obstacle takes the same stat as true damage, with no adjustment for range. Anything else
        // is left unharmed.
        if (ActorUtils::IsActorAnEnemyOf(MyActor(), shot->targetActor))
            Queue()
                .DealDamage({shot->targetActor}, Damage::Type::Effect, Stat(Xml().damageData))
                .AddModifier(std::make_shared<RangedModifier>(RangeEffectivenessMode::ActiveAbility,
                                                              shot->GetDistanceTravelled()));
        else if (ActorUtils::IsObstacleDestructible(shot->targetActor))
            Queue().DealDamage({shot->targetActor}, Damage::Type::True, Stat(Xml().damageData));
    }
};

REGISTER_ABILITY(AstroPrimaryTriggered);

class AstroSecondaryPassiveAttributeSet : public PassiveAbilityAttributeSet
{
public:
    // A plain int, so the debuff lasts equally long at every level; UpgradeValues leaves it out
    // for that reason.
    int debuffTurnDuration = 0;
    LeveledStat attackPowerDebuffAccuracyData;
    LeveledStat attackPowerDebuffPercentData;

private:
    void Map(const XmlFields& xml) override
    {
        PassiveAbilityAttributeSet::Map(xml);
        xml.Required("debuffTurnDuration", debuffTurnDuration);
        xml.Child("AttackPowerDownAccuracy", attackPowerDebuffAccuracyData);
        xml.Child("AttackPowerDebuffPercent", attackPowerDebuffPercentData);
    }
};

class AstroSecondaryPassiveDataComponent : public PassiveAbilityDataComponent<AstroSecondaryPassiveAttributeSet>
{
    Texts DescriptionValues() const override
    {
        return {Percent(Xml().attackPowerDebuffAccuracyData), Percent(Xml().attackPowerDebuffPercentData),
                std::to_string(Xml().debuffTurnDuration)};
    }
    Texts UpgradeValues(int level) const override
    {
        return {PercentGain(level, Xml().attackPowerDebuffAccuracyData),
                PercentGain(level, Xml().attackPowerDebuffPercentData)};
    }
};

// His ordinary shots may lower an enemy's attack.
class AstroSecondaryPassiveAbility : public PassiveAbilityBase<AstroSecondaryPassiveDataComponent>
{
    void OnProxy(const ProxyPayload& report) override
    {
        // Each report about an enemy makes an attempt of its own, so several hits give several
        // chances. The debuff percentage sets how much attack is lost, and the accuracy how likely
        // the effect is to take hold. No damage is dealt here.
        if (report.targetActor && ActorUtils::IsActorAnEnemyOf(MyActor(), report.targetActor))
            Queue().TryStatusEffect(
                report.targetActor,
                std::make_shared<AttackDownStatusEffect>(Stat(Xml().attackPowerDebuffPercentData),
                                                         StatModifierPackage::Mode::AddedPercentage),
                Xml().debuffTurnDuration, Stat(Xml().attackPowerDebuffAccuracyData));
    }
};

REGISTER_ABILITY(AstroSecondaryPassive);

class AstroSecondaryTriggeredAttributeSet : public AmplifyingVolleyAttributeSet
{
public:
    // Names the actor that stands for the beam. It is used both as a dependency and as the relay,
    // so the two cannot differ.
    static constexpr const char* TargetBeamActorTag = "targetBeam";

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(TargetBeamActorTag); }
};

class AstroSecondaryTriggeredDataComponent : public AmplifyingVolleyDataComponent<AstroSecondaryTriggeredAttributeSet>
{
    Texts DescriptionValues() const override
    {
        // The first three values are read from the XML here, while the text for the amplification
        // itself comes ready-made from the shared volley.
        return {std::to_string(Xml().damageAmplificationDuration), Whole(Xml().damageData),
                Percent(Xml().damageAmplificationAccuracyData), AmplificationText()};
    }
};

// A beam strikes each target, which may then take more damage from everyone.
class AstroSecondaryTriggeredAbility : public AmplifyingVolleyAbilityBase<AstroSecondaryTriggeredDataComponent>
{
    // Tells the shared volley which actor to use as its relay; the targeting, damage and
    // amplification are left to that base.
    std::string RelayTag() const override { return Xml().TargetBeamActorTag; }
};

REGISTER_ABILITY(AstroSecondaryTriggered);

} // namespace glimmets
