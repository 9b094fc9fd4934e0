/*
 * Reads a shooting ability's settings, prepares its volley state and builds the reaction that
 * fires it. The reaction works on this component's own blasterData, so the component has to
 * outlive it.
 */
#include "game/abilities/shooting/BlasterDefaultBases.h"

#include "game/aiming/targets/TargetValidators.h"

namespace glimmets
{

void BlasterDefaultAttributeSetBase::Map(const XmlFields& xml)
{
    DefaultAbilityAttributeSet::Map(xml);
    xml.Required("projectileActorTag", projectileActorTag);
    xml.Required("maxShotCount", maxShotCount);
    // The tag and the shot count are required; these two fall back to the header's defaults.
    xml.Optional("tintProjectile", tintProjectile, defaultTintProjectile);
    xml.Optional("boneToShootFrom", boneToShootFrom, defaultBoneToShootFrom);
}

void BlasterDefaultData::OnInitialize()
{
    blasterData = {ClosestEnemyInSightOf(MyActor()), XmlAs<BlasterDefaultAttributeSetBase>().maxShotCount};
}

std::unique_ptr<ReactionBase> BlasterDefaultData::MakeBulletReaction()
{
    const auto& set = XmlAs<BlasterDefaultAttributeSetBase>();
    auto reaction = std::make_unique<BasicBlasterReaction>(TargetValidators::Enemy(), set.projectileActorTag,
                                                           blasterData, set.tintProjectile);
    // Has to be set before the reaction is initialized, because that is when the bone is looked
    // up.
    reaction->boneToAttachTo = set.boneToShootFrom;
    return reaction;
}

} // namespace glimmets
