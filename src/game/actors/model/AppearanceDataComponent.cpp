/*
 * Fetches an actor's visible form at spawn and hands it back at discard. A record for the actor's
 * level leads to an assembled model, taken from the ActorModelCache if one is idle there; no
 * record leads to a single pooled template. The layer and the element's colours come last, because
 * both are applied to the form itself.
 */
#include "game/actors/model/AppearanceDataComponent.h"

#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/ActorModelCache.h"
#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

REGISTER_TYPE(AppearanceDataComponent);

int AppearanceDataComponent::EvoLevel() const
{
    const auto* evoLevelData = MyActor()->Data().TryGet<EvoLevelDataComponent>();
    return evoLevelData ? evoLevelData->EvoLevel() : 1;
}

Handle<SceneObject> AppearanceDataComponent::PrefabSceneObject() const
{
    if (model)
        return model->Root();
    return legacyPrefabInstance ? &legacyPrefabInstance->GetObject() : nullptr;
}

void AppearanceDataComponent::SetVisible(bool visible)
{
    // The exchange stores the new value and returns the old one, so the object is touched only
    // when the visibility changes.
    if (std::exchange(isVisible, visible) != visible)
        PrefabSceneObject()->SetActive(visible);
}

void AppearanceDataComponent::SetLayer(int layer)
{
    if (model)
        model->SetLayer(layer);
    else
        PrefabSceneObject()->SetLayerRecursively(layer);
}

bool AppearanceDataComponent::TrySetVisualElement(const std::string& element)
{
    const Handle<SceneObject> form = PrefabSceneObject();
    return form && ActorModel::TryShowElement(*form, element);
}

bool AppearanceDataComponent::TrySetVisualElement()
{
    const auto* elementData = MyActor()->Data().TryGet<ElementDataComponent>();
    return elementData && TrySetVisualElement(elementData->GetElement());
}

void AppearanceDataComponent::OnInitialize()
{
    currentAppearanceData = Xml().TryGetAppearanceData(EvoLevel());
    if (currentAppearanceData)
        FetchModel();
    else
        FetchSingleTemplate();
    // A negative layer means that the actor has no default, and the form keeps the layers it has.
    if (const int layer = ActorUtils::TryGetActorDefaultLayer(MyActor()); layer >= 0)
        SetLayer(layer);
    TrySetVisualElement();
}

void AppearanceDataComponent::FetchModel()
{
    Actor& actor = *MyActor();
    // Remembered for OnShutdown: the model must go back under the level it was fetched for, even
    // if the actor has evolved since.
    fetchedEvoLevel = EvoLevel();
    model = ActorModelCache::Instance().TryFetch(actor.Tag(), fetchedEvoLevel, actor.GetTransform());
    if (model)
        model->ReassignActor(actor);
    else
        model = std::make_unique<ActorModel>(*currentAppearanceData, Xml().resetParticles, actor, actor.GetTransform());
    // A model from the cache still has the turn its last actor gave it.
    model->GetPivotPoint()->ResetRotation();
}

void AppearanceDataComponent::FetchSingleTemplate()
{
    Transform& transform = MyActor()->GetTransform();
    auto& pool = PrefabCacheManager::Instance();
    legacyPrefabInstance =
        overridePrefab ? pool.GetInstance(overridePrefab, transform) : pool.GetInstance(Xml().prefab, transform);
    if (Xml().resetParticles)
        ObjectUtils::Instance().QueueResetAllEmitters(legacyPrefabInstance->GetObject());
    transform.SetLocalScale(Xml().scale);
}

void AppearanceDataComponent::OnShutdown()
{
    // At most one kind of form exists, and each branch leaves its pointer null, so
    // PrefabSceneObject is empty afterwards. If the cache singleton is already gone, the model
    // gives its parts back itself.
    if (legacyPrefabInstance)
        std::exchange(legacyPrefabInstance, nullptr)->ReturnToCache();
    else if (model && ActorModelCache::Exists())
        ActorModelCache::Instance().Cache(MyActor()->Tag(), fetchedEvoLevel, std::move(model));
    else if (model)
        std::exchange(model, nullptr)->ShutDown();
    // TryFetch switches a cached model on again, so the flag must start the next spawn as true.
    // Otherwise the first SetVisible(false) after a hidden spawn would change nothing.
    isVisible = true;
    overridePrefab = nullptr;
}

} // namespace glimmets
