// The actions that play, add and remove effects. Name the group with SetTag, or set it directly. Queue one on an action
// list, or bind it to an actor with Initialize and Execute it at once.
#pragma once

#include "game/actors/core/ActionList.h"
#include "game/fx/effects/VFXDataGroup.h"
#include "game/fx/effects/VFXTags.h"

namespace glimmets
{

class VFXActionBase : public ActionBase
{
public:
    void SetTag(VFXTagAbility tag, VFXAbilitySlot slot) { key = std::pair(tag, slot); }
    void SetTag(VFXTagActor tag) { key = tag; }
    void SetTag(VFXTagGlobal tag) { key = tag; }
    // Null when the key leads to no group.
    const VFXDataGroup* GetVfxGroup() const;
    // Has the list hold this action back by its group's delay, if that has one.
    void ApplyStartDelay(ActionList& list);

    const VFXDataGroup* vfxDataGroup = nullptr;

protected:
    // Throws when the key leads to no group.
    const std::vector<VFXData>& Effects();

private:
    std::variant<std::monostate, std::pair<VFXTagAbility, VFXAbilitySlot>, VFXTagActor, VFXTagGlobal> key;
};

// Plays the group's one-shot effects, which go back to their pool by themselves.
class PlayVFXAction : public VFXActionBase
{
public:
    void Execute() override;

    // Without one, the origin.
    Handle<Transform> target;
    bool adoptTargetScale = false;
    bool setTargetAsParent = false;
    // Both in world space.
    Vector3 positionOffset;
    Quaternion vfxRotation;
    // The colour type to show, if any.
    std::string element;

protected:
    virtual void InitializeVFXInstance(PrefabCacheInstance& instance);

private:
    void PlaceAtTarget(Transform& effect) const;
};

class PlayScaledVFXAction : public PlayVFXAction
{
public:
    float scale = 0;

private:
    void InitializeVFXInstance(PrefabCacheInstance& instance) override;
};

class PlayAttractedVFXAction : public PlayVFXAction
{
public:
    Handle<Transform> attractionTarget;

private:
    void InitializeVFXInstance(PrefabCacheInstance& instance) override;
};

class AddPersistentVFXAction : public VFXActionBase
{
public:
    void Execute() override;

    Handle<Transform> target;
    Quaternion vfxRotation;
    bool usePivotPointTiltRotation = false;

private:
    void ConfigureVfxInstance(PrefabCacheInstance& instance) const;
    void RotateFXObject(SceneObject& object) const;
};

class RemovePersistentVFXAction : public VFXActionBase
{
public:
    void Execute() override;
};

} // namespace glimmets
