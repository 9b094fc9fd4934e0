// The three sets of the animation and effect preview, each of which shows one actor at its locator: a close-up on a
// pedestal before a backdrop in the actor's element, a battle arena, and the framing of an ability's close-up.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;
class UIColorWidget;
class UIColorWidgetCollection;

namespace AnimVfxPreviewTool
{
class EnvironmentBase : public Component
{
public:
    static void Describe(Type<EnvironmentBase>& type);

    /// Shows the set, with the actor at its locator, facing the camera.
    virtual void Show(const Handle<Actor>& actor);
    void Hide() { GetObject().SetActive(false); }

protected:
    Handle<Transform> actorLocator;
};

class AnimPreviewArenaEnvironment : public EnvironmentBase
{
public:
    static void Describe(Type<AnimPreviewArenaEnvironment>& type);

    void Show(const Handle<Actor>& actor) override;
    /// Loads a battle stage beside the tool's scene, in place of the one loaded before.
    void ShowStage(const std::string& sceneName);

private:
    void Awake() override { ShowStage(defaultSceneName); }
    void Update() override;
    void OnDestroy() override;

    Handle<Transform> stageLocator;
    std::string defaultSceneName;
    RunningRoutine loadSceneOp;
    std::optional<std::string> currentlyLoadedScene;
    /// What stood at the top of the scenes before the stage came, so that the stage's own objects can be told apart.
    std::vector<Handle<SceneObject>> rootsBeforeLoad;
};

class AnimPreviewCloseUpEnvironment : public EnvironmentBase
{
public:
    static void Describe(Type<AnimPreviewCloseUpEnvironment>& type);

    void Show(const Handle<Actor>& actor) override;

private:
    void Awake() override;

    Handle<SceneObject> pedestalPrefab;
    Handle<SceneObject> backdropPrefab;
    Handle<Transform> pedestalLocator;
    Handle<Transform> backdropLocator;
    Handle<UIColorWidgetCollection> pedestal;
    Handle<UIColorWidget> backdrop;
};

/// Needs an actor whose selected ability is a triggered one with a close-up.
class AnimPreviewGlamourShotEnvironment : public EnvironmentBase
{
public:
    void Show(const Handle<Actor>& actor) override;
    /// The close-up's own screen is not shown here; the set only frames the actor.
    void SetupGlamourShotMenu(const Handle<Actor>& /*actor*/) {}
};
} // namespace AnimVfxPreviewTool

} // namespace glimmets
