// The placement that a part of an actor's model takes when its data asks for the default override.
#pragma once

#include "game/data/BasicSettingsDatabaseItem.h"

namespace glimmets
{
class AssembleActorSettings : public BasicSettingsDatabaseItem
{
public:
    Vector3 DefaultPositionOverride() const { return defaultPositionOverride; }
    Vector3 DefaultRotationOverride() const { return defaultRotationOverride; }
    Vector3 DefaultScaleOverride() const { return defaultScaleOverride; }

private:
    void ReadSettings() override;

    Vector3 defaultPositionOverride;
    Vector3 defaultRotationOverride;
    Vector3 defaultScaleOverride;
};
} // namespace glimmets
