// Gives an actor its visible form at every spawn, and gives that back to its pool at every discard.
#pragma once

#include "game/actors/core/Actor.h"
#include "game/actors/core/DataComponent.h"
#include "game/actors/model/ActorModel.h"
#include "game/actors/model/AppearanceAttributeSet.h"

namespace glimmets
{

class AppearanceDataComponent : public XmlDataComponent<AppearanceAttributeSet>
{
public:
    // Both are null for an actor that shows a single template.
    ActorModel* Model() const { return model.get(); }
    const AppearanceData* CurrentAppearanceData() const { return currentAppearanceData; }
    // 1 for an actor that does not evolve.
    int EvoLevel() const;
    // The model's root, or the single template's instance. Empty while the actor is not spawned.
    Handle<SceneObject> PrefabSceneObject() const;
    // Before the actor's scale; 0 without a model.
    float MeshHeight() const { return model ? model->MeshHeight() : 0; }

    void SetVisible(bool visible);
    void SetLayer(int layer);
    // In place of the single template, for the next spawn only.
    void SetOverridePrefab(Handle<SceneObject> prefab) { overridePrefab = std::move(prefab); }
    // Whether the form has colours to change.
    bool TrySetVisualElement(const std::string& element);
    bool TrySetVisualElement();

private:
    void OnInitialize() override;
    void OnShutdown() override;
    void FetchModel();
    void FetchSingleTemplate();

    bool isVisible = true;
    int fetchedEvoLevel = -1;
    Handle<SceneObject> overridePrefab;
    Handle<PrefabCacheInstance> legacyPrefabInstance;
    std::unique_ptr<ActorModel> model;
    const AppearanceData* currentAppearanceData = nullptr;
};

// What turns a spawned hero or villain. Throws for an actor without a model.
inline PivotPoint& PivotOf(const Actor& actor)
{
    return *Require(actor.Data().Get<AppearanceDataComponent>().Model(), "model").GetPivotPoint();
}

} // namespace glimmets
