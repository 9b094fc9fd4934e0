// The configurations of obstacles and zones.
#pragma once

#include "game/actors/creation/ActorConfiguration.h"
#include "game/battle/layout/StageLayoutData.h"

namespace glimmets
{

class ObstacleActorConfiguration : public ActorConfiguration
{
public:
    // With an override template, the obstacle shows that in place of its own.
    ObstacleActorConfiguration(const StageLayoutData::ObstaclePlacement& placement,
                               const Handle<Transform>& parentTransform, Vector3 stagePositionOffset,
                               Handle<SceneObject> overrideTemplate = {});

    void ConfigureActor(Actor& actor) const override;

private:
    std::string element;
    Handle<SceneObject> overrideTemplate;
};

class ZoneActorConfiguration : public ActorConfiguration
{
public:
    ZoneActorConfiguration(Vector3 position, ZoneType type, float scale, const Handle<Transform>& parent)
        : ActorConfiguration(position, {}, parent), type(type), scale(scale)
    {
    }

    void ConfigureActor(Actor& actor) const override;
    void PostConfigureActor(Actor& actor) const override;

private:
    ZoneType type;
    float scale;
};

} // namespace glimmets
