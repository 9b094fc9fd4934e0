/*
 * Takes a battle from its layout to spawned actors and back. PrepareAssets starts the loading,
 * then SpawnLevels loads the level scene once per stage, and each copy reports to
 * RegisterLevelParent until their number matches and they are lined up. After that the work goes
 * by stage index: PrepareStage fills a stage and DisableStage switches its level off. Stage
 * positions are read from stageParents, so spawning and moving have to wait until the levels have
 * registered. CleanUp returns, destroys or unloads what was collected on the way.
 */
#include "game/battle/loading/BattleLoader.h"

#include "engine/scene/Scenes.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/SceneryConfigurations.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/assets/VAMConfig.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/loading/LevelParent.h"
#include "game/battle/model/ArenaTeam.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/SquadManager.h"

namespace glimmets
{

BattleLoader::BattleLoader(BattleLayoutData layout, ArenaTeamData& teamData, ActorFilterType filterLevel)
    : teamData(teamData), layoutData(std::move(layout)), actorFilterLevel(filterLevel)
{
}

void BattleLoader::PrepareAssets(const AssetsRegistrar::Requester& bucket)
{
    // A battle without stages, or a scene name without a slash, has nothing to load and counts as
    // loaded at once. The flag is set before the request, so it can't overwrite the callback's
    // true, however early that comes.
    areSceneAssetsLoaded = layoutData.stages.empty() || layoutData.sceneName.find('/') == std::string::npos;
    if (!areSceneAssetsLoaded)
        AssetsRegistrar::LoadAsset(bucket, layoutData.sceneName, {this, [this] { areSceneAssetsLoaded = true; }});
    // Must be stored before LoadActorAssets, because LoadActor reads it.
    assetsBucket = bucket;
    LoadActorAssets();
}

void BattleLoader::LoadActor(const std::string& actorTag, const LoadActorContext& context) const
{
    ActorManager::Instance().PrepareAssetsForActor(assetsBucket, actorTag, actorFilterLevel, context);
}

void BattleLoader::LoadPlayerHeroes() const
{
    for (const std::string& hero : SquadManager::Instance().currentSquad()->GetHeroes())
        LoadActor(hero, ActorUtils::GenerateHeroLoadingContext(hero));
}

void BattleLoader::LoadLayoutActors() const
{
    // Wraps an element as the only item of a loading context.
    const auto inElement = [](const std::string& element) {
        LoadActorContext context;
        context.Add(ElementContextItem(element));
        return context;
    };
    for (int i = 0; i < layoutData.StageCount(); ++i)
    {
        const StageLayoutData& stage = layoutData.Stage(i);
        for (const auto& villain : stage.villains)
            LoadActor(villain.tag, inElement(villain.element.empty() ? OwnElementOf(villain.tag) : villain.element));
        for (const auto& boss : stage.bosses)
            LoadActor(boss.tag, inElement(OwnElementOf(boss.tag)));
        for (const auto& obstacle : stage.obstacles)
            LoadActor(obstacle.tag, inElement(obstacle.element));
        for (const auto& powerUp : stage.powerups)
            LoadActor(powerUp.tag);
    }
}

// Reads the element from the actor's database entry, so it is known before any such actor is
// spawned.
const std::string& BattleLoader::OwnElementOf(const std::string& actorTag)
{
    return Database::Instance()
        .GetItem<ActorsDatabaseItem>()
        .GetActor(actorTag)
        .Get<ElementAttributeSet>()
        .originalElement;
}

// Used both to request the scenes and to recognise them in OnSceneLoaded, so the two always
// compare the same string.
std::string BattleLoader::ScenePath() const
{
    return fmt::format("{0}/{1}", VAMConfig::BundledAssetRootPath(), layoutData.sceneName);
}

void BattleLoader::SpawnLevels()
{
    // Subscribed before the first request, so no load can finish unheard. Additive mode lets the
    // copies exist side by side.
    Scenes::Loaded() += {this, &BattleLoader::OnSceneLoaded};
    for (int i = 0; i < layoutData.StageCount(); ++i)
        Scenes::Load(ScenePath(), Scenes::Mode::Additive);
}

void BattleLoader::OnSceneLoaded(const std::string& name)
{
    // The event also reports scenes that are not this battle's level.
    if (name != ScenePath())
        return;
    // The copies share one path, so a battle of three stages stores it three times and CleanUp
    // unloads it three times.
    loadedScenes.push_back(name);
    if (loadedScenes.size() == layoutData.stages.size())
        Scenes::Loaded() -= {this, &BattleLoader::OnSceneLoaded};
}

// The order of registration becomes the stage index. The copies come from the same scene, so it
// makes no difference which of them arrives first.
void BattleLoader::RegisterLevelParent(const Handle<LevelParent>& level)
{
    stageParents.push_back(level);
    if (stageParents.size() != layoutData.stages.size())
        return;
    LineUpStages();
    // Set last, so whoever waits for it finds the stages in their final positions.
    finishedLoadingLevel = true;
}

void BattleLoader::LineUpStages()
{
    float nearEdge = 0;
    for (const Handle<LevelParent>& level : stageParents)
    {
        // A level's origin is its centre, hence the half length. Three levels of length 22 stand
        // at z = 11, 33 and 55, with nearEdge at 0, 22 and 44.
        level->GetTransform().SetPosition(Vector3::forward * (nearEdge + level->levelLength / 2));
        // Later stages stay inactive until PrepareStage reaches them.
        level->GetObject().SetActive(level == stageParents.front());
        nearEdge += level->levelLength;
    }
}

Vector3 BattleLoader::GetStagePosition(int stageIndex) const
{
    return GetLevelParent(stageIndex)->GetTransform().Position();
}

// Heroes are spawned for stage 0 only; in later stages MoveHeroesToStageLayout puts the survivors
// in place. The level is activated before anything is spawned on it.
void BattleLoader::PrepareStage(int stageIndex)
{
    GetLevelParent(stageIndex)->GetObject().SetActive(true);
    if (stageIndex == 0)
        SpawnHeroes();
    SpawnEnemiesFromLayout(stageIndex);
    SpawnScenery(stageIndex);
    PlaceBookends(stageIndex);
}

void BattleLoader::SpawnHeroes()
{
    Transform& group = CreateGroup("Heroes", 0);
    const auto squad = SquadManager::Instance().currentSquad();
    const auto& team = teamData.PlayerTeam();
    team->AssignLeader(squad->GetLeader());
    int slot = 0;
    // The slot advances with every place, filled or not, so an empty slot leaves its own place
    // free: with heroes in slots 0 and 2, places 0 and 2 are taken and 1 is not.
    for (const auto& placement : layoutData.Stage(0).heroes)
        if (const std::string hero = squad->GetHeroInSlot(slot++); !hero.empty())
            SpawnMember(*team, hero, ActorCategory::Hero,
                        std::make_shared<PlayerHeroActorConfiguration>(placement, team, group));
    // Comes after the loop, so listeners receive a team with all its heroes.
    AnnounceTeam(team);
}

void BattleLoader::SpawnScenery(int stageIndex)
{
    const StageLayoutData& stage = layoutData.Stage(stageIndex);
    const Vector3 centre = GetStagePosition(stageIndex);

    Transform& obstacles = CreateGroup(fmt::format("Obstacles [Stage {0}]", stageIndex), stageIndex);
    for (const auto& obstacle : stage.obstacles)
        SpawnObstacle(obstacle, obstacles, *GetLevelParent(stageIndex));

    Transform& powerUps = CreateGroup(fmt::format("PowerUps [Stage {0}]", stageIndex), stageIndex);
    for (const auto& powerUp : stage.powerups)
        Spawn(powerUp.tag, ActorCategory::PowerUp, ActorConfiguration(powerUp.position + centre, {}, powerUps));

    Transform& zones = CreateGroup(fmt::format("Zones [Stage {0}]", stageIndex), stageIndex);
    for (const auto& zone : stage.zones)
        Spawn(zone.tag, ActorCategory::Zone,
              ZoneActorConfiguration(zone.position + centre, zone.type, zone.scale, zones));
}

// The prefab is looked up under the replaced tag, so a chest that became a crate also gets the
// level's crate.
void BattleLoader::SpawnObstacle(const StageLayoutData::ObstaclePlacement& placement, Transform& group,
                                 const LevelParent& level)
{
    // A chest with nothing in it is only a crate.
    const std::string tag = placement.tag == treasureChestTag ? woodCrateTag : placement.tag;
    Spawn(tag, ActorCategory::Obstacle,
          ObstacleActorConfiguration(placement, group, group.Position(), level.GetObstaclePrefab(tag)));
}

// The group is not placed under the level, so DisableStage doesn't switch it off; it lasts until
// CleanUp. The returned reference is to the object's transform, not to the vector's element, so it
// stays valid when more groups are added.
Transform& BattleLoader::CreateGroup(std::string name, int stageIndex)
{
    Transform& group = groupParentObjects.emplace_back(SceneObject::Create(std::move(name)))->GetTransform();
    group.SetPosition(GetStagePosition(stageIndex));
    return group;
}

// Passes the same filter level as LoadActor, so an actor is requested in the way its assets were
// prepared.
Handle<Actor> BattleLoader::Spawn(const std::string& actorTag, ActorCategory category,
                                  const ActorConfiguration& config) const
{
    return ActorManager::Instance().GetNewActor(actorTag, category, config, actorFilterLevel);
}

// The configuration is shared with the team member, so it can outlive the spawn that used it.
void BattleLoader::SpawnMember(ArenaTeam& team, const std::string& actorTag, ActorCategory category,
                               const std::shared_ptr<ActorConfiguration>& config) const
{
    team.AddMember(std::make_shared<ArenaTeamMember>(Spawn(actorTag, category, *config), config));
}

void BattleLoader::AnnounceTeam(const std::shared_ptr<ArenaTeam>& team)
{
    // Marked before the broadcast, so listeners already see the team as announced.
    team->MarkAnnounced();
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::TeamCreated>(TeamPayload(team));
}

void BattleLoader::SpawnVillainsFromLayout(int stageIndex, int baseLevel)
{
    const StageLayoutData& stage = layoutData.Stage(stageIndex);
    const auto& team = teamData.EnemyTeam();
    Transform& group = CreateGroup(fmt::format("Villains [Stage {0}]", stageIndex), stageIndex);
    for (const auto& villain : stage.villains)
        SpawnMember(*team, villain.tag, ActorCategory::Villain,
                    std::make_shared<VillainActorConfiguration>(villain, baseLevel, team, group, group.Position()));
    for (const auto& boss : stage.bosses)
    {
        // Done before the boss is spawned. A stage without bosses assigns no leader here.
        team->AssignLeader(boss.tag);
        SpawnMember(*team, boss.tag, ActorCategory::Villain,
                    std::make_shared<BossActorConfiguration>(boss, baseLevel, team, group, group.Position(),
                                                             boss.recurringInfo));
    }
    AnnounceTeam(team);
}

// Places are handed out by position in the list of living heroes, not by squad slot: if three of
// four are alive, they take places 0 to 2. Heroes beyond the last place stay where they are.
void BattleLoader::MoveHeroesToStageLayout(int stageIndex) const
{
    const ActorList heroes = teamData.PlayerTeam()->GetAliveMemberActors();
    const auto& places = layoutData.Stage(stageIndex).heroes;
    for (size_t i = 0; i < std::min(heroes.size(), places.size()); ++i)
    {
        heroes[i]->GetTransform().SetPosition(places[i].position + GetStagePosition(stageIndex));
        // Has to follow SetPosition, which overwrites y as well.
        ActorUtils::EnforceGlimmetYValue(heroes[i]);
    }
}

// Stage 0 gets two bookends and later stages one each. With levels of length 22 the first two go
// to z = -11 and 11, and the next to 33. A level without a prefab gets none.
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

// The deque must not be empty; both callers check that. Bookends are added at the back, so the
// front one is the oldest.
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
    // The list is emptied before the loop runs, so a second CleanUp finds nothing left to destroy.
    for (const Handle<SceneObject>& group : std::exchange(groupParentObjects, {}))
        Destroy(group);
    // These handles point into the level scenes, so they are dropped before the scenes are
    // unloaded.
    stageParents.clear();
    for (const std::string& scene : std::exchange(loadedScenes, {}))
        Scenes::Unload(scene);
}

} // namespace glimmets
