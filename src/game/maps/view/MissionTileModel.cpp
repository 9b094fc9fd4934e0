/*
 * Dresses a pooled model as the mission of its current controller. Redraw reads everything anew
 * from the controller and sets each part in both directions, since the model may still look like
 * the tile it served before. The hero shard is the one part that arrives later: SetHeroShard notes
 * the wanted hero and starts a load, and AttachShard checks that note when the load is done.
 */
#include "game/maps/view/MissionTileModel.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/items/gummies/HeroStarShard.h"
#include "game/maps/view/GlimmetHexMapTileControllerBase.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{
namespace
{
constexpr auto lockedStateTag = "locked";
constexpr auto unlockedStateTag = "unlocked";
constexpr ParameterId wonKinetryID = "Won";
} // namespace

REGISTER_TYPE(MissionTileModel, HexMap::TileModel);

void MissionTileModel::Describe(Type<MissionTileModel>& type)
{
    type.Field("mainKinetry", &MissionTileModel::mainKinetry);
    type.Field("lockStateColorizer", &MissionTileModel::lockStateColorizer);
    type.OptionalField("label", &MissionTileModel::label);
    type.OptionalField("lockedMaterialOverride", &MissionTileModel::lockedMaterialOverride);
    type.OptionalField("decoratorSetter", &MissionTileModel::decoratorSetter);
    type.OptionalField("starsSetter", &MissionTileModel::starsSetter);
    type.Field("shardLocator", &MissionTileModel::shardLocator);
    type.Field("lockedShardGroup", &MissionTileModel::lockedShardGroup);
}

void MissionTileModel::Redraw()
{
    // Needs a controller of this kind with mission data; both are used without a check.
    // TileModel::Initialize sets the controller just before it calls this.
    const GlimmetHexMapTileControllerBase& tile = *Controller().As<GlimmetHexMapTileControllerBase>();
    const BaseTileData& mission = *tile.MissionData();
    const bool unlocked = tile.IsUnlocked();

    lockStateColorizer->ShowColorType(unlocked ? unlockedStateTag : lockedStateTag);
    // The material is set for unlocked tiles too. The controller applies its own only when the
    // model or material ID changes, so an unlocking alone would leave the locked one on.
    if (lockedMaterialOverride)
        SetMaterial(unlocked ? tile.OriginalMaterial() : lockedMaterialOverride);
    if (label)
        label->SetText(tile.LabelAsString());
    if (decoratorSetter)
        decoratorSetter->ShowDecoration(mission.DecorationID(), tile.TileDecoratorState(), TopLocator());
    ShowTreasureChest(mission.HeroTagRewardedByTreasureChest().value_or(""), unlocked);
    // A mission without objectives shows no stars at all, not even unearned ones.
    if (starsSetter)
        mission.Objectives() ? starsSetter->SetStars(tile.NumStars()) : starsSetter->HideAllStars();
    mainKinetry->SetBool(wonKinetryID, tile.NumStars().AtLeastOne());
}

void MissionTileModel::ShowTreasureChest(const std::string& heroTag, bool unlocked)
{
    const bool hasChest = !heroTag.empty();
    lockedShardGroup->SetActive(hasChest && !unlocked);
    shardLocator->GetObject().SetActive(hasChest && unlocked);
    if (hasChest && unlocked)
        SetHeroShard(heroTag);
}

void MissionTileModel::SetHeroShard(const std::string& heroTag)
{
    // While a load is still running there is no shard, so a redraw asks again for the same hero.
    // AttachShard takes the first answer and drops the rest.
    if (shard && currentShardHero == heroTag)
        return;
    // The handle has to become null as well, or AttachShard would take the old shard for the new
    // one and stop.
    if (shard)
        Destroy(std::exchange(shard, nullptr)->GetObject());
    // Set before the load starts, because AttachShard compares against it. If hero A is wanted and
    // then B, A's late arrival no longer matches and is dropped.
    currentShardHero = heroTag;
    const ActorData& hero = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(heroTag);
    // The callback holds the hero by reference, so the actor data must stay in place until the
    // load ends.
    AssetsRegistrar::LoadAsset(PublicAssetsBucket::Find(*this), hero.GetShardPrefabPath(),
                               {this, [this, &hero] { AttachShard(hero); }});
}

void MissionTileModel::AttachShard(const ActorData& hero)
{
    // The model may have gone to another tile during the load.
    if (shard || hero.Tag() != currentShardHero)
        return;
    shard = hero.InstantiateHeroStarShard(true);
    shard->GetTransform().SetParent(shardLocator, Keep::Local);
    shard->SetHero(hero.Tag());
    shard->GetObject().SetLayerRecursively(shardLocator->GetObject().Layer());
}

} // namespace glimmets
