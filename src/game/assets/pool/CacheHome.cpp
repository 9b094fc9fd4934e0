/*
 * Creates a named scene object that outlives scene changes and reparents idle pool instances under
 * it, with the caller choosing how their transforms carry over.
 */
#include "game/assets/pool/CacheHome.h"

namespace glimmets
{

REGISTER_TYPE(CacheHome, Component);

Handle<CacheHome> CacheHome::Create(std::string name)
{
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    KeepAcrossScenes(object);
    return object->AddComponent<CacheHome>();
}

void CacheHome::Adopt(const SceneObject& object, ParentMode parentMode) const
{
    TransformExtensions::SetParentBetter(object.GetTransform(), GetTransform(), parentMode);
}

} // namespace glimmets
