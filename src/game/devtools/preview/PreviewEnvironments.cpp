/*
 * Stands an actor in one of three sets. Each override first chooses whether pivots use battle
 * rotations, then lets the base activate the set, place the actor and turn its model, and last
 * adds its own touches: the shadow, the element's colours or a shift from the locator. The arena
 * also loads a stage as an additional scene and moves it into place from Update once the load is
 * done.
 */
#include "game/devtools/preview/PreviewEnvironments.h"

#include "engine/scene/Scenes.h"
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/ActorModel.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/fx/effects/DropShadow.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

namespace AnimVfxPreviewTool
{
namespace
{
void ShowSceneShadow(bool shown)
{
    // With no drop shadow in the scenes there is nothing to switch, and the set is shown all the
    // same.
    if (const Handle<DropShadow> shadow = Scenes::Find<DropShadow>())
        shown ? shadow->ShowShadow() : shadow->HideShadow();
}

void AttachWithIdentity(const Handle<Transform>& child, const Handle<Transform>& parent)
{
    // The reset follows the parenting, so the child ends up exactly on its locator whatever
    // placement it had before.
    child->SetParent(parent);
    child->ResetLocal();
}
} // namespace

REGISTER_TYPE(EnvironmentBase, Component);
REGISTER_TYPE(AnimPreviewArenaEnvironment, EnvironmentBase);
REGISTER_TYPE(AnimPreviewCloseUpEnvironment, EnvironmentBase);
REGISTER_TYPE(AnimPreviewGlamourShotEnvironment, EnvironmentBase);

void EnvironmentBase::Describe(Type<EnvironmentBase>& type)
{
    type.Field("actorLocator", &EnvironmentBase::actorLocator);
}

void EnvironmentBase::Show(const Handle<Actor>& actor)
{
    GetObject().SetActive(true);
    // Sets the position outright, so the shift made by a glamour shot neither carries over into
    // another set nor adds up when shown again.
    actor->GetTransform().SetPosition(actorLocator->Position());
    const ActorModel* model = actor->Data().Get<AppearanceDataComponent>().Model();
    // An actor without a model fails here. The overrides have already set the battle rotation
    // switch by the time the pivot is turned.
    Require(model, "actor model").GetPivotPoint()->SetRotation(180);
}

void AnimPreviewArenaEnvironment::Describe(Type<AnimPreviewArenaEnvironment>& type)
{
    type.Field("stageLocator", &AnimPreviewArenaEnvironment::stageLocator);
    type.Field("defaultSceneName", &AnimPreviewArenaEnvironment::defaultSceneName);
}

void AnimPreviewArenaEnvironment::ShowStage(const std::string& sceneName)
{
    // Asking for the stage that is already loaded, or still loading, changes nothing; another name
    // unloads the old stage first.
    if (currentlyLoadedScene)
    {
        if (*currentlyLoadedScene == sceneName)
            return;
        Scenes::Unload(*currentlyLoadedScene);
    }
    rootsBeforeLoad = Scenes::Roots();
    loadSceneOp = Scenes::Load(sceneName, Scenes::Mode::Additive);
    currentlyLoadedScene = sceneName;
}

// Waits for the load that ShowStage began, then moves the roots that were not there before it. If
// A and B stood before and A, B and C stand now, only C moves. The locator's position is added to
// each root's own, so the stage's roots keep their layout among themselves.
void AnimPreviewArenaEnvironment::Update()
{
    if (!loadSceneOp || loadSceneOp.IsRunning())
        return;
    // Moved once, as the load completes.
    for (const Handle<SceneObject>& root : Scenes::Roots())
        if (std::ranges::find(rootsBeforeLoad, root) == rootsBeforeLoad.end())
            root->GetTransform().SetPosition(root->GetTransform().Position() + stageLocator->Position());
    // Without this the finished load would be handled again on each frame, and with the list
    // emptied below every root would count as new.
    loadSceneOp = {};
    rootsBeforeLoad.clear();
}

void AnimPreviewArenaEnvironment::OnDestroy()
{
    // The stage is a scene of its own beside the tool's, so it is unloaded by name here.
    if (currentlyLoadedScene)
        Scenes::Unload(*currentlyLoadedScene);
}

void AnimPreviewArenaEnvironment::Show(const Handle<Actor>& actor)
{
    // The switch is static and keeps its value, which is why the other two sets turn it off again.
    PivotPoint::SetUseBattleRotations(true);
    EnvironmentBase::Show(actor);
    ShowSceneShadow(true);
}

void AnimPreviewCloseUpEnvironment::Describe(Type<AnimPreviewCloseUpEnvironment>& type)
{
    type.Field("pedestalPrefab", &AnimPreviewCloseUpEnvironment::pedestalPrefab);
    type.Field("backdropPrefab", &AnimPreviewCloseUpEnvironment::backdropPrefab);
    type.Field("pedestalLocator", &AnimPreviewCloseUpEnvironment::pedestalLocator);
    type.Field("backdropLocator", &AnimPreviewCloseUpEnvironment::backdropLocator);
}

// The pedestal and backdrop are made once and kept; Show only recolours them. A prefab that lacks
// its colour component fails here rather than at the first Show.
void AnimPreviewCloseUpEnvironment::Awake()
{
    const Handle<SceneObject> pedestalObject = Instantiate(pedestalPrefab);
    AttachWithIdentity(pedestalObject->GetTransform(), pedestalLocator);
    pedestal = Require(pedestalObject->GetComponent<UIColorWidgetCollection>(), "pedestal colours");
    const Handle<SceneObject> backdropObject = Instantiate(backdropPrefab);
    AttachWithIdentity(backdropObject->GetTransform(), backdropLocator);
    backdrop = Require(backdropObject->GetComponent<UIColorWidget>(), "backdrop colour");
}

void AnimPreviewCloseUpEnvironment::Show(const Handle<Actor>& actor)
{
    PivotPoint::SetUseBattleRotations(false);
    EnvironmentBase::Show(actor);
    ShowSceneShadow(false);
    // The element serves directly as the colour type, so pedestal and backdrop match.
    const std::string& element = actor->Data().Get<ElementDataComponent>().GetElement();
    pedestal->ShowColorType(element);
    backdrop->ShowColorType(element);
}

void AnimPreviewGlamourShotEnvironment::Show(const Handle<Actor>& actor)
{
    PivotPoint::SetUseBattleRotations(false);
    EnvironmentBase::Show(actor);
    ShowSceneShadow(false);
    const Handle<IAbilityDataComponent>& ability =
        actor->Data().Get<SelectedAbilityDataComponent>().CurrentAbilityData();
    // The cast comes back empty for an ability of another kind. ShowHero selects the primary
    // triggered ability beforehand to meet this need.
    const auto triggered = ability.As<ITriggeredAbilityDataComponent>();
    if (!triggered)
        throw InvalidOperationError("A glamour shot needs a triggered ability selected");
    const GlamourShotData& glamour = Require(triggered->AbilityXml().glamShotData, "GlamourShot");
    Transform& place = actor->GetTransform();
    // Counts from the locator, where the base has just put the actor: a distance of 2 leaves it 2
    // units along the world's forward axis.
    place.SetPosition(place.Position() + Vector3::forward * glamour.zoomedInDistanceFromCamera);
}
} // namespace AnimVfxPreviewTool

} // namespace glimmets
