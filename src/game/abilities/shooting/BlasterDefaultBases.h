// What the default abilities that fire volleys share.
#pragma once

#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/abilities/shooting/BlasterReactions.h"

namespace glimmets
{

class BlasterDefaultAttributeSetBase : public DefaultAbilityAttributeSet
{
public:
    static constexpr const char* defaultBoneToShootFrom = "armHand_L";
    static constexpr bool defaultTintProjectile = true;

    void CollectActorDependencies(ActorTagSet& actorTags) const override { actorTags.insert(projectileActorTag); }
    // A shooter plans its volley straight at the target; one that fires otherwise says so.
    std::optional<ShotCalculatorType> ShotCalculator() const override { return ShotCalculatorType::ShooterDirect; }

    std::string projectileActorTag;
    int maxShotCount = 0;
    bool tintProjectile = defaultTintProjectile;
    std::string boneToShootFrom;

protected:
    void Map(const XmlFields& xml) override;
};

class BlasterDefaultData : public IDefaultAbilityDataComponent, public IBlasterReactionDataProvider
{
public:
    // A volley of straight shots at enemies.
    std::unique_ptr<ReactionBase> MakeBulletReaction();

private:
    void OnInitialize() override;
};

template <std::derived_from<BlasterDefaultAttributeSetBase> Set>
using BlasterDefaultDataComponentBase = AbilityDataComponent<BlasterDefaultData, Set>;

} // namespace glimmets
