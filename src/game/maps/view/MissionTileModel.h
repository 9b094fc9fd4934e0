// A mission's tile: its number, its stars, what stands on it, and the hero shard that its treasure chest holds.
#pragma once

#include "game/maps/view/TileModel.h"

namespace engine
{
class Animator;
class Label;
} // namespace engine

namespace glimmets
{

class ActorData;
class DecoratorSetter;
class HeroStarShard;
class TileStarsSetter;
class UIColorWidgetCollection;

class MissionTileModel : public HexMap::TileModel
{
public:
    static void Describe(Type<MissionTileModel>& type);

    void Redraw() override;

private:
    void ShowTreasureChest(const std::string& heroTag, bool unlocked);
    void SetHeroShard(const std::string& heroTag);
    void AttachShard(const ActorData& hero);

    Handle<Animator> mainKinetry;
    Handle<UIColorWidgetCollection> lockStateColorizer;
    Handle<Label> label;
    Handle<Material> lockedMaterialOverride;
    Handle<DecoratorSetter> decoratorSetter;
    Handle<TileStarsSetter> starsSetter;
    Handle<Transform> shardLocator;
    Handle<SceneObject> lockedShardGroup;
    Handle<HeroStarShard> shard;
    // Whose shard is shown, or is being loaded.
    std::string currentShardHero;
};

} // namespace glimmets
