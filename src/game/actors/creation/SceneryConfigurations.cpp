/*
 * Puts the stage layout's choices for obstacles and zones onto their actors. Each ConfigureActor
 * runs the base configuration first and then writes to the data components, ahead of
 * initialization; the zone's scale waits for the later PostConfigureActor step.
 */
#include "game/actors/creation/SceneryConfigurations.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/model/AppearanceDataComponent.h"

namespace glimmets
{

ObstacleActorConfiguration::ObstacleActorConfiguration(const StageLayoutData::ObstaclePlacement& placement,
                                                       const Handle<Transform>& parentTransform,
                                                       Vector3 stagePositionOffset,
                                                       Handle<SceneObject> overrideTemplate)
    : ActorConfiguration(placement.position + stagePositionOffset, placement.rotation, parentTransform),
      element(placement.element), overrideTemplate(std::move(overrideTemplate))
{
}

void ObstacleActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    // An empty element means that the placement asks for none, and the component is left as it is.
    if (!element.empty())
        actor.Data().Get<ElementDataComponent>().SetInitialElement(element);
    if (overrideTemplate)
        actor.Data().Get<AppearanceDataComponent>().SetOverridePrefab(overrideTemplate);
}

void ZoneActorConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    actor.Data().Get<ZoneDataComponent>().type = type;
}

// Any earlier, and the zone's appearance would put its own scale over this one.
void ZoneActorConfiguration::PostConfigureActor(Actor& actor) const
{
    // The scale is uniform: 1.5 gives 1.5 on all three axes.
    actor.GetTransform().SetLocalScale(Vector3::one * scale);
}

} // namespace glimmets
