// A unit's visible model, assembled from pooled templates: a root with the skeleton, a head, a head decoration, body
// parts and attached effects. That is costly, so a model outlives its actor's spawn, in the ActorModelCache.
#pragma once

#include "game/actors/model/ActorMaterial.h"
#include "game/actors/model/AppearanceData.h"
#include "game/actors/model/PivotPoint.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/fx/effects/DropShadow.h"

namespace glimmets
{

class Actor;

class ActorModel : public Tracked
{
public:
    using Objects = std::vector<Handle<SceneObject>>;

    // In the actor's present element. The parent takes the look's scale.
    ActorModel(const AppearanceData& appearanceData, bool resetParticles, const Actor& actor, Transform& parent);

    void ReassignActor(const Actor& actor);
    // Gives every part back to the template pool.
    void ShutDown();

    // A rolling unit is only its head.
    void SetBallMode();
    void SetStandMode();
    void ShowBody(bool show);
    void ResetHeadTransform();
    void SetLayer(int layer);

    // The first whose name ends in "_" and this name; empty when there is none.
    Handle<Transform> GetBone(const std::string& boneName) const { return FindBoneBySuffix("_" + boneName); }
    float MeshHeight() const { return totalMeshBounds ? totalMeshBounds->size.y : 0; }

    ActorMaterial& GetMaterial() { return material; }
    const Handle<SceneObject>& ParentSceneObject() const { return parentSceneObject; }
    const Handle<SceneObject>& Root() const { return root; }
    const Handle<SceneObject>& Head() const { return head; }
    const Handle<SceneObject>& HeadDec() const { return headDec; }
    Handle<Transform> HeadTransform() const { return head ? &head->GetTransform() : nullptr; }
    const Objects& BodyPartPrefabInstances() const { return bodyPartPrefabInstances; }
    const Objects& VFXPrefabInstances() const { return vfxPrefabInstances; }
    const Handle<PivotPoint>& GetPivotPoint() const { return pivotPoint; }
    Handle<DropShadow> Shadow() const { return root->GetComponent<DropShadow>(); }

    // Whether the object has colours that follow an element.
    static bool TryShowElement(const SceneObject& object, const std::string& element);

private:
    static constexpr std::string_view headParentName = "HEAD_PREFAB_OBJECT";

    void AssembleHead(bool resetParticles);
    Handle<Renderer> AttachMesh(SceneObject& part, const MeshPrefabData& data, std::string_view parentName,
                                bool resetParticles);
    void Attach(SceneObject& part, std::string_view parentName, const std::optional<TransformOverrideData>& placement);
    Handle<Transform> FindBoneBySuffix(const std::string& suffix) const;
    void ShowElementOf(const Actor& actor);
    void ApplyMaterial(const Handle<Renderer>& renderer, const MeshPrefabData& data, const std::string& element) const;
    // All but the root.
    Objects Parts() const;

    const AppearanceData& appearanceData;
    ActorMaterial material;
    Handle<SceneObject> parentSceneObject;
    Handle<SceneObject> root;
    Handle<SceneObject> head;
    Handle<SceneObject> headDec;
    Objects bodyPartPrefabInstances;
    Objects vfxPrefabInstances;
    Handle<PivotPoint> pivotPoint;
    std::optional<Bounds> totalMeshBounds;
    Handle<Renderer> headRenderer;
    Handle<Renderer> headDecRenderer;
    std::vector<Handle<Renderer>> bodyRenderers;
    Vector3 initialHeadPosition;
    Vector3 initialHeadRotation;
    Vector3 initialHeadScale;
    std::vector<Handle<Transform>> skeletonBones;
    mutable std::map<std::string, Handle<Transform>> bonesByName;
};

} // namespace glimmets
