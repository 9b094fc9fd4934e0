/*
 * Waking a component replaces the copy recorded under its template's name with a new one that is
 * kept across scenes. The record is shared by all components, so a later one, or
 * DestroyAllObjects, can find the copy.
 */
#include "game/foundation/components/MaintainSingleObject.h"

namespace glimmets
{
namespace
{
RunState<std::map<std::string, Handle<SceneObject>>> objectByPrefabName;
}

REGISTER_TYPE(MaintainSingleObject, Component);

void MaintainSingleObject::Describe(Type<MaintainSingleObject>& type)
{
    type.Field("_prefab", &MaintainSingleObject::prefab);
}

void MaintainSingleObject::DestroyAllObjects()
{
    // The map is emptied before the first copy is destroyed, so no entry outlasts this call.
    for (const auto& [name, copy] : std::exchange(*objectByPrefabName, {}))
        Destroy(copy);
}

void MaintainSingleObject::Awake()
{
    Destroy((*objectByPrefabName)[prefab->Name()]);
    const Handle<SceneObject> copy = Instantiate(prefab);
    copy->SetName("inst_" + prefab->Name());
    KeepAcrossScenes(copy);
    (*objectByPrefabName)[prefab->Name()] = copy;
}
} // namespace glimmets
