/*
 * Builds an actor's visible model from cached prefab instances: a root with the skeleton, an
 * optional head with decoration, body meshes and effects. The constructor hangs the parts on
 * bones, gives them the look of the actor's element and hands the renderers to an ActorMaterial.
 * ReassignActor fits the same parts to another actor, and ShutDown returns them to the cache. Ball
 * and stand mode switch the body renderers and move the head, using the placement recorded in
 * AssembleHead.
 */
#include "game/actors/model/ActorModel.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/model/ActorModelCache.h"
#include "game/fx/animation/SkeletonMapper.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{
namespace
{

// An empty path gives an empty handle. Other instances are on loan from the cache until ShutDown
// returns them.
Handle<SceneObject> InstanceOf(const PrefabData& data)
{
    return data.path.empty() ? nullptr : &PrefabCacheManager::Instance().GetInstance(data.path)->GetObject();
}

} // namespace

// pivotPoint and skeletonBones are read from root, so root must be declared before them in the
// class. The bones are gathered before a part is attached, so the list holds transforms of the
// root prefab only, inactive ones included.
ActorModel::ActorModel(const AppearanceData& appearanceData, bool resetParticles, const Actor& actor, Transform& parent)
    : appearanceData(appearanceData), parentSceneObject(parent.GetObject()),
      root(InstanceOf(appearanceData.rootPrefabData)), pivotPoint(root->GetComponent<PivotPoint>()),
      skeletonBones(root->GetComponentsInChildren<Transform>(Inactive::Include))
{
    // The head comes first because body parts and effects may name it as their parent.
    if (appearanceData.headPrefabData)
        AssembleHead(resetParticles);
    for (const MeshPrefabData& data : appearanceData.bodyPrefabDatas)
    {
        SceneObject& part = *bodyPartPrefabInstances.emplace_back(InstanceOf(data));
        // One renderer is added per data entry, in the same order, because ShowElementOf pairs the
        // two lists by index. Skipping an entry would give later parts the wrong material.
        bodyRenderers.push_back(AttachMesh(part, data, data.parentName, resetParticles));
    }
    for (const VFXPrefabData& data : appearanceData.vfxPrefabDatas)
        Attach(*vfxPrefabInstances.emplace_back(InstanceOf(data)), data.parentName, data.overrideTransformData);
    // Must run before the ActorMaterial is made, which records the present shaders as the ones to
    // restore.
    ShowElementOf(actor);

    root->GetTransform().SetParent(parent, Keep::Local);
    std::vector<Handle<Renderer>> renderers = bodyRenderers;
    renderers.insert(renderers.end(), {headRenderer, headDecRenderer});
    material = ActorMaterial(renderers);
    parent.SetLocalScale(appearanceData.scale);
}

void ActorModel::AssembleHead(bool resetParticles)
{
    const MeshPrefabData& data = *appearanceData.headPrefabData;
    head = InstanceOf(data);
    headRenderer = AttachMesh(*head, data, data.parentName, resetParticles);
    // Read after AttachMesh, so any placement override is already included. ResetHeadTransform
    // returns the head to these values.
    initialHeadPosition = HeadTransform()->LocalPosition();
    initialHeadRotation = HeadTransform()->LocalEulerAngles();
    initialHeadScale = HeadTransform()->LocalScale();
    if (const auto& decoration = appearanceData.headDecPrefabData)
    {
        headDec = InstanceOf(*decoration);
        // The decoration is given the head as its parent, whatever parentName its own data holds.
        headDecRenderer = AttachMesh(*headDec, *decoration, headParentName, resetParticles);
    }
}

Handle<Renderer> ActorModel::AttachMesh(SceneObject& part, const MeshPrefabData& data, std::string_view parentName,
                                        bool resetParticles)
{
    Handle<Renderer> renderer;
    // A skinned mesh is deformed by the whole skeleton, so it is mapped to the root's bones and
    // hung on the root; parentName and the placement override are not used. A rigid mesh hangs on
    // a single parent instead.
    if (const auto skinned = part.GetComponentInChildren<SkinnedMeshRenderer>())
    {
        part.GetComponent<SkeletonMapper>()->MapSkeletonBonesToSkinnedMesh(*skinned, skeletonBones);
        part.GetTransform().SetParent(root->GetTransform(), Keep::Local);
        renderer = skinned;
    }
    else
    {
        Attach(part, parentName, data.overrideTransformData);
        renderer = part.GetComponentInChildren<MeshRenderer>();
    }
    if (resetParticles)
        ObjectUtils::Instance().QueueResetAllEmitters(part);
    // The first part starts the total with its own bounds, not with an empty box at the origin.
    // Parts spanning 2 to 3 and 4 to 5 on an axis give 2 to 5, where an origin box would give 0 to
    // 5.
    totalMeshBounds = totalMeshBounds.value_or(renderer->GetBounds());
    totalMeshBounds->Encapsulate(renderer->GetBounds());
    return renderer;
}

void ActorModel::Attach(SceneObject& part, std::string_view parentName,
                        const std::optional<TransformOverrideData>& placement)
{
    // An empty parentName means the bone ending in "_root". If no parent is found, the part stays
    // where it is in the hierarchy, but its override is still applied.
    const Handle<Transform> parent = parentName == headParentName
                                         ? HeadTransform()
                                         : FindBoneBySuffix(std::string(parentName.empty() ? "_root" : parentName));
    if (parent)
        part.GetTransform().SetParent(parent, Keep::Local);
    if (placement)
        placement->ApplyTo(part.GetTransform());
}

// The first bone in list order wins: "_hand" finds "arm_L_hand" before "arm_R_hand" if the left
// one is listed first. Hits are remembered by suffix; a miss is searched again each time.
Handle<Transform> ActorModel::FindBoneBySuffix(const std::string& suffix) const
{
    if (const auto known = bonesByName.find(suffix); known != bonesByName.end())
        return known->second;
    for (const Handle<Transform>& bone : skeletonBones)
        if (bone && bone->Name().ends_with(suffix))
            return bonesByName[suffix] = bone;
    return {};
}

void ActorModel::ShowElementOf(const Actor& actor)
{
    const std::string& element = actor.Data().Get<ElementDataComponent>().GetElement();
    if (head)
        ApplyMaterial(headRenderer, *appearanceData.headPrefabData, element);
    if (headDec)
        ApplyMaterial(headDecRenderer, *appearanceData.headDecPrefabData, element);
    for (size_t i = 0; i < bodyRenderers.size(); ++i)
        ApplyMaterial(bodyRenderers[i], appearanceData.bodyPrefabDatas[i], element);
    for (const Handle<SceneObject>& effect : vfxPrefabInstances)
        TryShowElement(*effect, element);
}

void ActorModel::ApplyMaterial(const Handle<Renderer>& renderer, const MeshPrefabData& data,
                               const std::string& element) const
{
    // With useDefaultMaterial set but no default data, the renderer's material is cleared. Without
    // that flag, an element with no override path leaves the renderer's current material in place.
    const auto& defaults = appearanceData.defaultMaterialData;
    if (data.useDefaultMaterial)
        renderer->SetSharedMaterial(defaults ? defaults->GetMaterial(element) : nullptr);
    else if (!data.GetMaterialOverridePath(element).empty())
        renderer->SetSharedMaterial(data.overrideMaterialData->GetMaterial(element));
}

// False means the object has no colour collection and was left unchanged.
bool ActorModel::TryShowElement(const SceneObject& object, const std::string& element)
{
    const auto colors = object.GetComponent<UIColorWidgetCollection>();
    if (colors)
        colors->ShowColorType(element);
    return static_cast<bool>(colors);
}

void ActorModel::ReassignActor(const Actor& actor)
{
    parentSceneObject = actor.GetObject();
    ShowElementOf(actor);
    // Must follow ShowElementOf, which may swap materials; otherwise RestoreDefaultShader would
    // bring back shaders recorded for the previous actor.
    material.UpdateOriginalShaders();
    pivotPoint->SetRotation(0);
    actor.GetTransform().SetLocalScale(appearanceData.scale);
    if (head)
        SetStandMode();
}

void ActorModel::ShutDown()
{
    // The next model takes the parts as it finds them.
    if (root)
        SetStandMode();
    material.Shutdown();
    // Collected before the lists are cleared, with the root last. Since the handles are emptied
    // afterwards, a second ShutDown finds nothing to return.
    Objects instances = Parts();
    instances.push_back(root);
    for (const Handle<SceneObject>& instance : instances)
        if (instance)
            instance->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    bodyPartPrefabInstances.clear();
    vfxPrefabInstances.clear();
    parentSceneObject = root = head = headDec = nullptr;
}

// The root is not included. Empty handles are erased, as on a model without a head, so SetLayer
// can call through each entry.
ActorModel::Objects ActorModel::Parts() const
{
    Objects parts{headDec, head};
    parts.insert(parts.end(), bodyPartPrefabInstances.begin(), bodyPartPrefabInstances.end());
    parts.insert(parts.end(), vfxPrefabInstances.begin(), vfxPrefabInstances.end());
    std::erase(parts, nullptr);
    return parts;
}

// Only the body renderers are switched off; effects are not touched. The head moves to its
// parent's origin but keeps its rotation and scale.
void ActorModel::SetBallMode()
{
    ShowBody(false);
    if (head)
        HeadTransform()->SetLocalPosition({});
}

void ActorModel::SetStandMode()
{
    ShowBody(true);
    ResetHeadTransform();
}

void ActorModel::ShowBody(bool show)
{
    for (const Handle<Renderer>& renderer : bodyRenderers)
        renderer->SetEnabled(show);
}

void ActorModel::ResetHeadTransform()
{
    // Without a head, AssembleHead never ran and there is no recorded placement to restore.
    if (!head)
        return;
    Transform& transform = head->GetTransform();
    transform.SetLocalPosition(initialHeadPosition);
    transform.SetLocalEulerAngles(initialHeadRotation);
    transform.SetLocalScale(initialHeadScale);
}

void ActorModel::SetLayer(int layer)
{
    // The bones are set one by one, since the list was made before the parts were attached. The
    // parts follow recursively, to reach their own children.
    for (const Handle<Transform>& bone : skeletonBones)
        if (bone)
            bone->GetObject().SetLayer(layer);
    for (const Handle<SceneObject>& part : Parts())
        part->SetLayerRecursively(layer);
}

} // namespace glimmets
