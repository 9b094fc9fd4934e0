// The centred row of one actor's status effect icons, in order of arrival.
#pragma once

#include "game/battle/hud/ActorSubscriptions.h"
#include "game/battle/hud/status/UIStatusEffectIcon.h"
#include "game/ui/grids/UIGrid.h"

namespace glimmets
{

class UIStatusEffectDisplay : public Component
{
public:
    static void Describe(Type<UIStatusEffectDisplay>& type);

    // Effects that the actor already has get no icon.
    void AssignActor(const Handle<Actor>& actor);
    void Shutdown();

    void Awake() override;
    void LateUpdate() override;

private:
    void OnNewStatusEffect(const ActorEvent& event);
    void OnStatusEffectTick(const ActorEvent& event);
    void OnStatusEffectEnd(const ActorEvent& event);
    void OnIconFinished(Handle<UIStatusEffectIcon> icon);
    void RecomputeGridPosition();

    Handle<UIGrid> iconGrid;
    Handle<SceneObject> iconPrefab;
    float gridInterpolationDuration = 0.25f;

    std::map<std::type_index, Handle<UIStatusEffectIcon>> statusIconsByEffectType;
    // Those that are fading out too.
    std::vector<Handle<UIStatusEffectIcon>> instances;
    int uidPrefix = 0;
    Vector3 initialGridPosition;
    Vector3 targetGridPosition;
    float gridInterpSpeed = 0;
    ActorSubscriptions subscriptions;
};

} // namespace glimmets
