/*
 * Combines an actor's own clip groups with a shared default set and creates the state machine that
 * uses them. Setup has two stages: OnLoad resolves the default set and adds the machine, then
 * OnPostInitialize gives it the Animation of the actor's model. All tag lookups go through
 * FindGroup, so they agree on which group applies.
 */
#include "game/fx/animation/AnimationDataComponent.h"

#include "engine/animation/Animation.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/data/Database.h"
#include "game/fx/animation/AnimationEventHandler.h"

namespace glimmets
{
namespace
{

// Simple models need not bring a clip player and its event handler themselves.
Handle<Animation> FindOrAddAnimation(SceneObject& modelRoot)
{
    // Inactive children are searched too, so that an Animation on a switched-off part is used and
    // no second one is added.
    Handle<Animation> animation = modelRoot.GetComponentInChildren<Animation>(Inactive::Include);
    if (!animation)
        animation = modelRoot.AddComponent<Animation>();
    // The handler goes on the object that holds the Animation, which may be a child and not the
    // model root.
    animation->GetObject().GetOrAddComponent<AnimationEventHandler>();
    return animation;
}

} // namespace

REGISTER_TYPE(AnimationAttributeSet);
REGISTER_TYPE(AnimationDataComponent);

void AnimationAttributeSet::Map(const XmlFields& xml)
{
    xml.Required("defaultSet", defaultSet);
    xml.Required("animationStateMachineName", animationStateMachineName);
    // The table reads from the same element, so the override groups stand directly beneath it.
    overrides.Map(xml);
}

const AnimDefaultSet* AnimationAttributeSet::TryGetDefaultSet() const
{
    return Database::Instance().GetItem<AnimationDefaultsDatabaseItem>().TryGetAnimationDefaultSet(defaultSet);
}

void AnimationAttributeSet::CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext&) const
{
    // Every default clip is listed as well, including those of tags that an override replaces.
    overrides.CollectAssets(assets);
    if (const AnimDefaultSet* set = TryGetDefaultSet())
        set->CollectAssets(assets);
}

void AnimationDataComponent::OnLoad()
{
    animDefaultSet = Xml().TryGetDefaultSet();
    const TypeInfo& machineClass = TypeRegistry::Get(Xml().animationStateMachineName);
    // The class name comes from data, so its type is checked before a component of it is added to
    // the actor.
    if (!machineClass.IsA<AnimationStateMachine>())
        throw InvalidCastError(machineClass.Name() + " is not an animation state machine");
    stateMachine = MyActor()->GetObject().AddComponent(machineClass).As<AnimationStateMachine>();
    stateMachine->Load(*this);
}

void AnimationDataComponent::OnPostInitialize()
{
    // The Animation lives on the model, not on the actor's own object, so the machine is
    // initialized from the appearance component's object.
    const Handle<SceneObject> modelRoot = MyActor()->Data().Get<AppearanceDataComponent>().PrefabSceneObject();
    stateMachine->Initialize(FindOrAddAnimation(*modelRoot));
}

const AnimInfos* AnimationDataComponent::FindGroup(AnimTag tag) const
{
    const AnimInfos* own = Xml().TryGetAnimOverrides(tag);
    // An own group wins even if it is empty, and then hides the default clips of that tag. Without
    // a default set the result is the own group or null.
    return own || !animDefaultSet ? own : animDefaultSet->TryGetAnimsForTag(tag);
}

std::span<const AnimInfo> AnimationDataComponent::GetAnimInfosByTag(AnimTag tag) const
{
    const AnimInfos* group = FindGroup(tag);
    return group ? *group : std::span<const AnimInfo>();
}

const AnimInfo& AnimationDataComponent::GetRandomAnimInfoByTag(AnimTag tag) const
{
    const AnimInfos* group = FindGroup(tag);
    // Picking needs at least one clip, so an empty group is refused like an absent one.
    if (!group || group->empty())
        throw KeyNotFoundError(fmt::format("The actor '{}' has no {} clip", MyActor()->Tag(), EnumName(tag)));
    return Random::Pick(*group);
}

} // namespace glimmets
