/*
 * Finds a group of effects and plays, adds or removes its entries. Each Execute starts from
 * Effects, which takes the group set directly or looks up the key, and throws if neither gives
 * one. One-shot entries are drawn from the cache and pass through InitializeVFXInstance, which
 * derived actions extend by calling the base first. Persistent entries go to the actor's
 * PersistentVFXDataComponent, which shares and counts them. A group may mix both kinds, so playing
 * and adding each skip the other's entries.
 */
#include "game/fx/effects/VFXActions.h"

#include "game/actors/core/Actor.h"
#include "game/actors/model/PivotPoint.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/data/Database.h"
#include "game/fx/effects/PersistentVFXDataComponent.h"
#include "game/fx/effects/VFXDataComponent.h"
#include "game/fx/effects/behaviours/Placement.h"
#include "game/fx/effects/particles/ParticleAttractor.h"
#include "game/fx/effects/particles/ReturnParticleSystemVFXToCacheWhenDone.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

// A group set directly wins over the key. Ability and actor keys are looked up through the bound
// actor; a global key needs none.
const VFXDataGroup* VFXActionBase::GetVfxGroup() const
{
    if (vfxDataGroup)
        return vfxDataGroup;
    if (const auto* ability = std::get_if<std::pair<VFXTagAbility, VFXAbilitySlot>>(&key))
        return MyActor()->Data().Get<VFXDataComponent>().GetVFXGroup(ability->first, ability->second);
    if (const auto* tag = std::get_if<VFXTagActor>(&key))
        return MyActor()->Data().Get<VFXDataComponent>().GetVFXGroup(*tag);
    if (const auto* tag = std::get_if<VFXTagGlobal>(&key))
        return Database::Instance().GetItem<VFXGlobalDatabaseItem>().GetVfxGroup(*tag);
    return nullptr;
}

// A missing group is passed over here and only raises an error in Execute.
void VFXActionBase::ApplyStartDelay(ActionList& list)
{
    if (const VFXDataGroup* group = GetVfxGroup(); group && group->delayBeforeStart > 0)
        list.DelayBeforeActionExecute(*this, group->delayBeforeStart);
}

const std::vector<VFXData>& VFXActionBase::Effects()
{
    // The result is kept in the public field, so later calls skip the lookup and a SetTag after
    // this no longer changes the group.
    if ((vfxDataGroup = GetVfxGroup()))
        return vfxDataGroup->vfxDatas;
    const auto* ability = std::get_if<std::pair<VFXTagAbility, VFXAbilitySlot>>(&key);
    const auto* own = std::get_if<VFXTagActor>(&key);
    const std::string tag = ability ? EnumName(ability->second) + " " + EnumName(ability->first)
                            : own   ? EnumName(*own)
                                    : "global";
    throw KeyNotFoundError(fmt::format("The actor '{}' has no {} effect", MyActor() ? MyActor()->Tag() : "", tag));
}

void PlayVFXAction::Execute()
{
    for (const VFXData& vfxData : Effects())
        if (!vfxData.isPersistent)
            InitializeVFXInstance(*vfxData.GetInstanceFromCache());
}

void PlayVFXAction::InitializeVFXInstance(PrefabCacheInstance& instance)
{
    Transform& effect = instance.GetTransform();
    // The origin is the base when there is no target. The offset is added only after placement: a
    // target at (2, 0, 1) with offset (0, 1, 0) gives (2, 1, 1).
    effect.SetPosition(Vector3::zero);
    if (target)
        PlaceAtTarget(effect);
    if (const auto colors = instance.GetComponent<UIColorWidgetCollection>(); colors && !element.empty())
        colors->ShowColorType(element);
    effect.SetPosition(effect.Position() + positionOffset);
    effect.SetRotation(vfxRotation);
    instance.GetObject().AddComponent<ReturnParticleSystemVFXToCacheWhenDone>();
}

void PlayVFXAction::PlaceAtTarget(Transform& effect) const
{
    // Read before parenting, which can change the local scale. A parented effect gets its own
    // local scale back and so grows with the target; an unparented one copies the target's. With
    // an effect of scale 1 and a root target of scale 2, both come out at 2.
    const Vector3 adoptedScale = setTargetAsParent ? effect.LocalScale() : target->LocalScale();
    if (setTargetAsParent)
        effect.SetParent(target);
    effect.SetPosition(target->Position());
    if (adoptTargetScale)
        effect.SetLocalScale(adoptedScale);
}

void PlayScaledVFXAction::InitializeVFXInstance(PrefabCacheInstance& instance)
{
    PlayVFXAction::InitializeVFXInstance(instance);
    // Sizes only the object that the prefab's scaler names, and a prefab without a scaler keeps
    // its size. The default scale is 0, so the caller has to set one.
    if (const auto scaler = instance.GetComponent<UniformlyScaleObject>())
        scaler->SetScale(scale);
}

void PlayAttractedVFXAction::InitializeVFXInstance(PrefabCacheInstance& instance)
{
    PlayVFXAction::InitializeVFXInstance(instance);
    // Every prefab played this way must carry a ParticleAttractor; it is not optional as the
    // scaler is.
    instance.GetComponent<ParticleAttractor>()->SetTarget(attractionTarget);
}

void AddPersistentVFXAction::Execute()
{
    // Each run counts once more for each persistent entry, even on the same actor, so it needs a
    // matching removal. The callback is used only during AddVFX, so binding it to this action is
    // enough.
    for (const VFXData& vfxData : Effects())
        if (vfxData.isPersistent)
            MyActor()->Data().Get<PersistentVFXDataComponent>().AddVFX(
                vfxData, {this, &AddPersistentVFXAction::ConfigureVfxInstance});
}

// Runs at every add, so a second add of the same prefab moves the shared instance to the new
// target and rotation.
void AddPersistentVFXAction::ConfigureVfxInstance(PrefabCacheInstance& instance) const
{
    instance.GetTransform().SetParent(target, Keep::Local);
    instance.GetTransform().SetLocalPosition(Vector3::zero);
    RotateFXObject(instance.GetObject());
    instance.GetObject().SetActive(true);
}

void AddPersistentVFXAction::RotateFXObject(SceneObject& object) const
{
    // Only the turn about the vertical axis reaches the tilted cases: angles of (10, 90, 0) pass
    // on 90. The plain case uses the full rotation.
    const float yaw = vfxRotation.EulerAngles().y;
    if (!usePivotPointTiltRotation)
        object.GetTransform().SetRotation(vfxRotation);
    else if (const auto pivot = object.GetComponent<PivotPoint>())
        pivot->SetRotation(yaw);
    else
        object.GetTransform().SetRotation(Quaternion::Euler(PivotPoint::AnglesFor(yaw)));
}

void RemovePersistentVFXAction::Execute()
{
    // One-shot entries need no filter, since RemoveVFX ignores a path that is not held.
    for (const VFXData& vfxData : Effects())
        MyActor()->Data().Get<PersistentVFXDataComponent>().RemoveVFX(vfxData);
}

} // namespace glimmets
