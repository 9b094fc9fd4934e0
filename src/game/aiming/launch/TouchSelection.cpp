/*
 * Lends each actor a cached touch target for as long as it is in play. The target is told its
 * actor and hung under the actor's model, so it moves along with it; the model's scene object must
 * therefore exist by then.
 */
#include "game/aiming/launch/TouchSelection.h"

#include "game/actors/core/Actor.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/assets/pool/PrefabCacheManager.h"

namespace glimmets
{

REGISTER_TYPE(ActorTouchSelector, Component);
REGISTER_TYPE(TouchSelectionDataComponent);

void TouchSelectionDataComponent::AttachTouchSelector()
{
    instance = PrefabCacheManager::Instance().GetInstance(actorSelectionPrefabPath);
    instance->GetComponent<ActorTouchSelector>()->AssignActor(MyActor());
    TransformExtensions::SetParentAndIdentity(
        instance->GetTransform(), MyActor()->Data().Get<AppearanceDataComponent>().PrefabSceneObject()->GetTransform());
}

void TouchSelectionDataComponent::OnShutdown()
{
    // The handle is emptied before the return, so a second shutdown cannot give the same instance
    // back twice.
    if (const Handle<PrefabCacheInstance> attached = std::exchange(instance, nullptr))
        attached->ReturnToCache();
}

} // namespace glimmets
