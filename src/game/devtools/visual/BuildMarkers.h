// Markers that hide developers' controls in the builds that players get, and a stand for looking at star shards.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class DeactivateSceneObjectInRelease : public Component
{
    void Awake() override { GetObject().SetActive(GLIMMETS_DEVELOPER); }
};

/// There are only the two kinds of build.
class DeactivateSceneObjectBeyondQA : public DeactivateSceneObjectInRelease
{
};

/// Follows its two fields as they are changed.
class TestPrefabSpawner : public Component
{
public:
    static void Describe(Type<TestPrefabSpawner>& type);

    Handle<SceneObject> prefab;
    std::string heroTag;

private:
    void Update() override;

    Handle<SceneObject> prefabInstance;
    Handle<SceneObject> currentPrefab;
    std::string currentHeroTag;
};

} // namespace glimmets
