// Lobs shells at free spots along the walls and obstacles all round. Each leaves a trap, until the next salvo.
#include "engine/physics/Physics.h"
#include "game/abilities/bases/TriggeredAbilityBehaviour.h"
#include "game/abilities/shooting/BlasterReactions.h"
#include "game/abilities/villains/SalvoTrap.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Layer.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/AppearanceAttributeSet.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"

namespace glimmets
{

class SalvoTriggeredAttributeSet : public TriggeredAbilityAttributeSet
{
public:
    static constexpr const char* ConstructActorTag = "salvoTrap";
    static constexpr const char* ProjectileActorTag = "salvoProjectile";

    int maxShotCount = 0;
    int trapTurnDuration = 0;
    float trapExplosionKnockbackForce = 0;
    float trapExplosionAoeRadius = 0;
    LeveledStat damageData;

private:
    void CollectActorDependencies(ActorTagSet& actorTags) const override
    {
        // The ability spawns both actors by tag, so they are declared here as its dependencies.
        actorTags.insert({ConstructActorTag, ProjectileActorTag});
    }
    void Map(const XmlFields& xml) override
    {
        TriggeredAbilityAttributeSet::Map(xml);
        xml.Required("maxShotCount", maxShotCount);
        xml.Required("trapTurnDuration", trapTurnDuration);
        // The attribute is named trapKnockbackForce, without the Explosion of the field.
        xml.Required("trapKnockbackForce", trapExplosionKnockbackForce);
        xml.Required("trapExplosionAoeRadius", trapExplosionAoeRadius);
        xml.Child("Damage", damageData);
    }
};

class SalvoTriggeredDataComponent : public TriggeredAbilityDataComponent<SalvoTriggeredAttributeSet>,
                                    public IBlasterReactionDataProvider
{
    void OnLoad() override
    {
        ILeveledAbilityDataComponent::OnLoad();
        // The spots are chosen before their traps exist, so the trap's size is read from its
        // database entry. The search callback and the shot limit go into blasterData, which
        // BuildReactions hands to the mortar reaction.
        const ActorData& trap = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(Xml().ConstructActorTag);
        trapCollisionRadius = trap.Get<PhysicsAttributeSet>().colliderRadius;
        trapScaleRadius = trap.Get<AppearanceAttributeSet>().scale.x / 2;
        blasterData = {{this, &SalvoTriggeredDataComponent::FindTargetLocation}, Xml().maxShotCount};
    }

    // Goes on round the shooter from where the last search ended. A direction without room costs a shell.
    std::optional<Vector3> FindTargetLocation()
    {
        // With 8 shots the step is 45 degrees and the variance about 14.9 either way, so
        // neighbouring directions stay at least 15 degrees apart. The division is in floats, as
        // whole numbers would drop the remainder for a count such as 7.
        const float baseAngleOffset = 360.0f / static_cast<float>(Xml().maxShotCount);
        const float angleVarianceRange = baseAngleOffset * 0.33f;
        for (; blasterData.RemainingShots() > 0; blasterData.DecrementShots())
        {
            lastAttemptedAngle += baseAngleOffset;
            // The random part is not added to lastAttemptedAngle, so the deviations do not pile up
            // over a salvo. On success the shot is not taken off here; the loop's decrement is for
            // directions that failed.
            if (const auto spot = FindSpot(lastAttemptedAngle + Random::Range(-angleVarianceRange, angleVarianceRange)))
                return spot;
        }
        return std::nullopt;
    }

    std::optional<Vector3> FindSpot(float angle) const
    {
        const Vector3 direction = Quaternion::AngleAxis(angle, Vector3::up) * Vector3::forward;
        // The sweep uses the trap's collider radius, so it meets walls and obstacles as a body of
        // that size would. Hits are tried in the order in which they are returned and the first
        // with room wins, so another surface along the same line can serve when one is crowded.
        for (const RaycastHit& hit :
             Physics::SphereCastAll(MyActor()->GetTransform().Position(), trapCollisionRadius, direction,
                                    Physics::unlimited, Layer::Wall.Mask() | Layer::Obstacle.Mask()))
        {
            // What the sphere starts in is reported without a point.
            const Vector3 candidate = hit.point + hit.normal * trapScaleRadius;
            // The candidate is pushed out by half the trap's scale: a hit at x = 10 with its
            // normal towards -x and a scale of 1.5 gives x = 9.25.
            if (hit.distance > 0 && IsValidPlacement(candidate))
                return candidate;
        }
        return std::nullopt;
    }

    bool IsValidPlacement(Vector3 location) const
    {
        // Walls are not among the occupants, so a spot may touch the wall it was found on.
        // Obstacles do count, so a spot beside one needs the whole collider radius clear.
        const LayerMask occupants = Layer::Construct.Mask() | Layer::GlimmetMask() | Layer::Obstacle.Mask();
        return Physics::OverlapSphere(location, trapCollisionRadius, occupants, Triggers::Ignore).empty();
    }

    float lastAttemptedAngle = 0;
    float trapScaleRadius = 0;
    float trapCollisionRadius = 0;
};

class SalvoTriggeredAbility : public TriggeredAbilityBehaviourBase<SalvoTriggeredDataComponent>
{
    void BuildReactions() override
    {
        AddReaction<MortarBlasterReaction>(Xml().ProjectileActorTag, DataSet().BlasterData()).boneToAttachTo =
            "armHand_L";
    }

    // Found by their owner, because a trap that has gone off may since have been laid again by someone else.
    void OnAbilityStart() override
    {
        // Traps that have died and await their discard are not in this list, so they are not
        // killed again.
        for (const Handle<Actor>& trap : GetConstructsOf(MyActor(), Xml().ConstructActorTag))
            ActorEventManager::Instance().FireDirectEventAndBroadcast<ActorEvents::ActorDeath>(trap,
                                                                                               BasicActorPayload(trap));
    }

    void OnProxy(const ProxyPayload& report) override
    {
        // Reports from other origins are ignored. For a shell, the proxy's position is the landing
        // point, and it must be read before the discard takes the shell away.
        if (report.originCategory != ActorCategory::Projectile)
            return;
        CreateTrap(report.proxyActor->GetTransform().Position());
        ActorManager::Instance().DiscardActor(report.proxyActor);
    }

    void CreateTrap(Vector3 location)
    {
        // The height is set to 0, so the trap lies at the same level however high the shell burst.
        const SalvoTrapConfiguration configuration(MyActor(), location.WithY(0), Xml().trapTurnDuration,
                                                   Stat(Xml().damageData), Xml().trapExplosionKnockbackForce,
                                                   Xml().trapExplosionAoeRadius);
        const Handle<Actor> trap =
            ActorManager::Instance().GetNewActor(Xml().ConstructActorTag, ActorCategory::Construct, configuration);
        // Sets the trap's own element. The copy in ConstructDataComponent is separate and comes
        // from the configuration.
        trap->Data().Get<ElementDataComponent>().SetElement(MyActor()->Data().Get<ElementDataComponent>().GetElement(),
                                                            true);
    }
};

REGISTER_ABILITY(SalvoTriggered);

} // namespace glimmets
