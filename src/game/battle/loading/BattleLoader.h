// Turns a battle layout into a running arena: one copy of the level per stage, lined up along z, and each stage's
// actors when its time comes. A subclass says who the enemies are.
#pragma once

#include "game/actors/creation/ActorCreationFilter.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

class ArenaTeamData;
class LevelParent;
class PrefabCacheInstance;

class BattleLoader : public Tracked
{
public:
    const BattleLayoutData& LayoutData() const { return layoutData; }

    void PrepareAssets(const AssetsRegistrar::Requester& bucket);
    bool AreSceneAssetsLoaded() const { return areSceneAssetsLoaded; }
    void SpawnLevels();
    void RegisterLevelParent(const Handle<LevelParent>& level);
    bool FinishedLoadingLevel() const { return finishedLoadingLevel; }

    Handle<LevelParent> GetLevelParent(int stageIndex) const { return stageParents.at(stageIndex); }
    Vector3 GetStagePosition(int stageIndex) const;
    void DisableStage(int stageIndex);
    void CleanUp();

protected:
    // The teams belong to the battle that owns this loader.
    BattleLoader(BattleLayoutData layout, ArenaTeamData& teamData, ActorFilterType filterLevel);

    virtual void LoadActorAssets() = 0;

    ArenaTeamData& teamData;
    const ActorFilterType actorFilterLevel;

private:
    std::string ScenePath() const;
    void OnSceneLoaded(const std::string& name);
    void LineUpStages();
    void PlaceBookends(int stageIndex);
    void ReturnOldestBookend();

    BattleLayoutData layoutData;
    bool finishedLoadingLevel = false;
    bool areSceneAssetsLoaded = false;
    std::vector<std::string> loadedScenes;
    std::deque<Handle<PrefabCacheInstance>> bookends;
    std::vector<Handle<LevelParent>> stageParents;
    std::vector<Handle<SceneObject>> groupParentObjects;
};

} // namespace glimmets
