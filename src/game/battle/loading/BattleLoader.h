// Turns a battle layout into a running arena: one copy of the level per stage, lined up along z, and each stage's
// actors when its time comes. A subclass says who the enemies are.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/actors/creation/LoadActorContext.h"
#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

class ActorConfiguration;
class ArenaTeam;
class ArenaTeamData;
class LevelParent;
class PrefabCacheInstance;

class BattleLoader : public Tracked
{
public:
    static constexpr auto treasureChestTag = "break_treasureChest";
    static constexpr auto woodCrateTag = "break_crateWood";

    const BattleLayoutData& LayoutData() const { return layoutData; }

    void PrepareAssets(const AssetsRegistrar::Requester& bucket);
    bool AreSceneAssetsLoaded() const { return areSceneAssetsLoaded; }
    void SpawnLevels();
    void RegisterLevelParent(const Handle<LevelParent>& level);
    bool FinishedLoadingLevel() const { return finishedLoadingLevel; }

    Handle<LevelParent> GetLevelParent(int stageIndex) const { return stageParents.at(stageIndex); }
    Vector3 GetStagePosition(int stageIndex) const;
    void PrepareStage(int stageIndex);
    void MoveHeroesToStageLayout(int stageIndex) const;
    void DisableStage(int stageIndex);
    void CleanUp();

protected:
    // The teams belong to the battle that owns this loader.
    BattleLoader(BattleLayoutData layout, ArenaTeamData& teamData, ActorFilterType filterLevel);

    virtual void SpawnEnemiesFromLayout(int stageIndex) = 0;
    virtual void LoadActorAssets() = 0;
    virtual void SpawnObstacle(const StageLayoutData::ObstaclePlacement& placement, Transform& group,
                               const LevelParent& level);

    // These two load into the bucket that PrepareAssets was given.
    void LoadActor(const std::string& actorTag, const LoadActorContext& context = {}) const;
    void LoadPlayerHeroes() const;
    // The villains, bosses, obstacles and power-ups that the layout places, in every stage.
    void LoadLayoutActors() const;
    static const std::string& OwnElementOf(const std::string& actorTag);
    // A parent for spawned actors, at the stage's centre.
    Transform& CreateGroup(std::string name, int stageIndex);
    Handle<Actor> Spawn(const std::string& actorTag, ActorCategory category, const ActorConfiguration& config) const;
    void SpawnMember(ArenaTeam& team, const std::string& actorTag, ActorCategory category,
                     const std::shared_ptr<ActorConfiguration>& config) const;
    static void AnnounceTeam(const std::shared_ptr<ArenaTeam>& team);
    // The stage's villains and bosses, at the base level plus each one's offset, into the enemy team.
    void SpawnVillainsFromLayout(int stageIndex, int baseLevel);

    ArenaTeamData& teamData;

private:
    std::string ScenePath() const;
    void OnSceneLoaded(const std::string& name);
    void LineUpStages();
    void SpawnHeroes();
    void SpawnScenery(int stageIndex);
    void PlaceBookends(int stageIndex);
    void ReturnOldestBookend();

    BattleLayoutData layoutData;
    ActorFilterType actorFilterLevel;
    AssetsRegistrar::Requester assetsBucket;
    bool finishedLoadingLevel = false;
    bool areSceneAssetsLoaded = false;
    std::vector<std::string> loadedScenes;
    std::deque<Handle<PrefabCacheInstance>> bookends;
    std::vector<Handle<LevelParent>> stageParents;
    std::vector<Handle<SceneObject>> groupParentObjects;
};

} // namespace glimmets
