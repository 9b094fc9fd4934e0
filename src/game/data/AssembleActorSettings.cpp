/*
 * Copies three placement vectors out of the settings once they are read; a setting missing from
 * the file gives a value-initialised Vector3.
 */
#include "game/data/AssembleActorSettings.h"

namespace glimmets
{
REGISTER_DATABASE_ITEM(AssembleActorSettings, "Data/Database/XML/AssembleActorSettings.xml");

void AssembleActorSettings::ReadSettings()
{
    defaultPositionOverride = GetByKey<Vector3>("defaultPositionOverride");
    defaultRotationOverride = GetByKey<Vector3>("defaultRotationOverride");
    defaultScaleOverride = GetByKey<Vector3>("defaultScaleOverride");
}
} // namespace glimmets
