/*
 * Connects a loaded level scene with the running battle. Each LevelParent hides its preview
 * objects and registers with the battle's loader, which keeps it as a stage. UseLevelPlaneMaterial
 * later goes the other way and asks the loader for the current stage's level to copy a material
 * from it, so it depends on that level having registered.
 */
#include "game/battle/loading/LevelParent.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"

namespace glimmets
{

REGISTER_TYPE(LevelParent, Component);
REGISTER_TYPE(UseLevelPlaneMaterial, Component);

void LevelParent::Describe(Type<LevelParent>& type)
{
    type.OptionalField("levelCamera", &LevelParent::levelCamera);
    type.OptionalField("lightGroup", &LevelParent::lightGroup);
    type.Field("ambientColor", &LevelParent::ambientColor);
    type.OptionalField("dynamicObjectsParent", &LevelParent::dynamicObjectsParent);
    type.Field("levelLength", &LevelParent::levelLength);
    type.OptionalField("bookendPrefab", &LevelParent::bookendPrefab);
    type.OptionalField("materialSource", &LevelParent::materialSource);
    type.Field("materialIndex", &LevelParent::materialIndex);
    type.OptionalField("obstaclePrefabMap", &LevelParent::obstaclePrefabMap);
}

Handle<SceneObject> LevelParent::GetObstaclePrefab(const std::string& actorTag) const
{
    return obstaclePrefabMap.contains(actorTag) ? obstaclePrefabMap.at(actorTag) : nullptr;
}

void LevelParent::Start()
{
    if (levelCamera)
        levelCamera->GetObject().SetActive(false);
    if (lightGroup)
        lightGroup->SetActive(false);
    // With no battle running there is nothing to join, and the level only sets its lighting. The
    // last copy to register makes the loader line up all stages and deactivate every one but the
    // first, which may include this level.
    if (const auto arena = GameStateManager::ActiveArenaData(); arena && arena->battleLoader)
        arena->battleLoader->RegisterLevelParent(this);
    Lighting::SetAmbient(ambientColor);
}

void UseLevelPlaneMaterial::Start()
{
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    const auto arena = GameStateManager::ActiveArenaData();
    if (!renderer || !arena)
        return;
    // The index must belong to a registered level, because GetLevelParent looks it up with at().
    const Handle<LevelParent> level = arena->battleLoader->GetLevelParent(arena->stateData.currentStageIndex);
    if (!level || !level->materialSource)
        return;
    // A renderer has one material, so a source with several is a tree of renderers.
    const auto sources = level->materialSource->GetComponentsInChildren<MeshRenderer>();
    // materialIndex therefore counts renderers in the tree: 0 takes the first one found, 2 the
    // third.
    renderer->SetSharedMaterial(sources.at(level->materialIndex)->SharedMaterial());
}

} // namespace glimmets
