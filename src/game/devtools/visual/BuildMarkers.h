// Markers that hide developers' controls in the builds that players get, and a stand for looking at star shards.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// Hides or keeps its object when it is created, by the kind of build, which is fixed when the game is compiled.
class BuildKindMarker : public Component
{
public:
    static void Describe(Type<BuildKindMarker>& type);

    void DeactivateSceneObject() { GetObject().SetActive(false); }

protected:
    /// Developer builds keep everything, so that the controls can be tried.
    virtual bool HidesInThisBuild() const = 0;

private:
    void Awake() override;
};

class DeactivateSceneObjectInRelease : public BuildKindMarker
{
    bool HidesInThisBuild() const override { return !GLIMMETS_DEVELOPER; }
};

/// There are only the two kinds of build, so everything beyond testing is a release.
class DeactivateSceneObjectBeyondQA : public BuildKindMarker
{
    bool HidesInThisBuild() const override { return !GLIMMETS_DEVELOPER; }
};

/// No build here is a testers' build, so the object stays.
class DeactivateSceneObjectInQA : public BuildKindMarker
{
    bool HidesInThisBuild() const override { return false; }
};

/// No build here goes out through a distributor, so the object stays.
class DeactivateSceneObjectInDistribution : public BuildKindMarker
{
    bool HidesInThisBuild() const override { return false; }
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
