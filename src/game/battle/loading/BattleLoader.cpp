#include "game/battle/loading/BattleLoader.h"

#include "engine/scene/Scenes.h"
#include "game/assets/VAMConfig.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/loading/LevelParent.h"

namespace glimmets
{

BattleLoader::BattleLoader(BattleLayoutData layout, ArenaTeamData& teamData, ActorFilterType filterLevel)
    : teamData(teamData), actorFilterLevel(filterLevel), layoutData(std::move(layout))
{
}

void BattleLoader::PrepareAssets(const AssetsRegistrar::Requester& bucket)
{
    areSceneAssetsLoaded = layoutData.stages.empty() || layoutData.sceneName.find('/') == std::string::npos;
    if (!areSceneAssetsLoaded)
        AssetsRegistrar::LoadAsset(bucket, layoutData.sceneName, {this, [this] { areSceneAssetsLoaded = true; }});
    LoadActorAssets();
}

std::string BattleLoader::ScenePath() const
{
    return fmt::format("{0}/{1}", VAMConfig::BundledAssetRootPath(), layoutData.sceneName);
}

void BattleLoader::SpawnLevels()
{
    Scenes::Loaded() += {this, &BattleLoader::OnSceneLoaded};
    for (int i = 0; i < layoutData.StageCount(); ++i)
        Scenes::Load(ScenePath(), Scenes::Mode::Additive);
}

void BattleLoader::OnSceneLoaded(const std::string& name)
{
    if (name != ScenePath())
        return;
    loadedScenes.push_back(name);
    if (loadedScenes.size() == layoutData.stages.size())
        Scenes::Loaded() -= {this, &BattleLoader::OnSceneLoaded};
}

void BattleLoader::RegisterLevelParent(const Handle<LevelParent>& level)
{
    stageParents.push_back(level);
    if (stageParents.size() != layoutData.stages.size())
        return;
    LineUpStages();
    finishedLoadingLevel = true;
}

void BattleLoader::LineUpStages()
{
    float nearEdge = 0;
    for (const Handle<LevelParent>& level : stageParents)
    {
        level->GetTransform().SetPosition(Vector3::forward * (nearEdge + level->levelLength / 2));
        level->GetObject().SetActive(level == stageParents.front());
        nearEdge += level->levelLength;
    }
}

Vector3 BattleLoader::GetStagePosition(int stageIndex) const
{
    return GetLevelParent(stageIndex)->GetTransform().Position();
}

void BattleLoader::PlaceBookends(int stageIndex)
{
    const Handle<LevelParent> level = GetLevelParent(stageIndex);
    if (!level->bookendPrefab)
        return;
    const auto placeAt = [&](Vector3 position) {
        bookends.push_back(PrefabCacheManager::Instance().GetInstance(level->bookendPrefab));
        bookends.back()->GetTransform().SetPosition(position);
    };
    if (stageIndex == 0)
        placeAt(GetStagePosition(0) - Vector3::forward * level->levelLength);
    placeAt(GetStagePosition(stageIndex));
}

void BattleLoader::ReturnOldestBookend()
{
    bookends.front()->ReturnToCache();
    bookends.pop_front();
}

void BattleLoader::DisableStage(int stageIndex)
{
    GetLevelParent(stageIndex)->GetObject().SetActive(false);
    if (!bookends.empty())
        ReturnOldestBookend();
}

void BattleLoader::CleanUp()
{
    while (!bookends.empty())
        ReturnOldestBookend();
    for (const Handle<SceneObject>& group : std::exchange(groupParentObjects, {}))
        Destroy(group);
    stageParents.clear();
    for (const std::string& scene : std::exchange(loadedScenes, {}))
        Scenes::Unload(scene);
}

} // namespace glimmets
