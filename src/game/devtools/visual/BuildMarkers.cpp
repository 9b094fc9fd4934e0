/*
 * Switches off marked objects as they are created, where their marker's answer for this build says
 * so. The spawner instead checks its fields on each update, replaces its instance when the prefab
 * changes and passes on hero tags that the database knows.
 */
#include "game/devtools/visual/BuildMarkers.h"

#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/items/gummies/HeroStarShard.h"

namespace glimmets
{

REGISTER_TYPE(BuildKindMarker, Component);
REGISTER_TYPE(DeactivateSceneObjectInRelease, BuildKindMarker);
REGISTER_TYPE(DeactivateSceneObjectBeyondQA, BuildKindMarker);
REGISTER_TYPE(DeactivateSceneObjectInQA, BuildKindMarker);
REGISTER_TYPE(DeactivateSceneObjectInDistribution, BuildKindMarker);
REGISTER_TYPE(TestPrefabSpawner, Component);

void BuildKindMarker::Describe(Type<BuildKindMarker>& type)
{
    type.Method("DeactivateSceneObject", &BuildKindMarker::DeactivateSceneObject);
}

void BuildKindMarker::Awake()
{
    if (HidesInThisBuild())
        DeactivateSceneObject();
}

void TestPrefabSpawner::Describe(Type<TestPrefabSpawner>& type)
{
    type.OptionalField("prefab", &TestPrefabSpawner::prefab);
    type.Field("heroTag", &TestPrefabSpawner::heroTag);
}

void TestPrefabSpawner::Update()
{
    if (!prefab || heroTag.empty())
        return;
    // Stores the new prefab and compares the old one in a single step, so the block runs once per
    // change, the first prefab included.
    if (std::exchange(currentPrefab, prefab) != prefab)
    {
        // Out of sight at once, as it stays until the frame's end.
        if (prefabInstance)
            prefabInstance->SetActive(false);
        Destroy(prefabInstance);
        prefabInstance = Instantiate(prefab, GetTransform());
        // Forgotten so that the new instance is given the hero even when the tag has not changed.
        currentHeroTag.clear();
    }
    // An unknown tag, such as one half typed, leaves the last hero in place.
    if (currentHeroTag != heroTag && Database::Instance().GetItem<ActorsDatabaseItem>().FindActor(heroTag))
        prefabInstance->GetComponent<HeroStarShard>()->SetHero(currentHeroTag = heroTag);
}

} // namespace glimmets
