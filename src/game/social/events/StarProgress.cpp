/*
 * Ties the four counters of a star to field names, so that type-driven code can reach them by
 * name.
 */
#include "game/social/events/StarProgress.h"

#include "engine/core/Type.h"

namespace glimmets
{

void StarProgress::Describe(Type<StarProgress>& type)
{
    type.Field("starNumber", &StarProgress::starNumber);
    type.Field("timesCompleted", &StarProgress::timesCompleted);
    type.Field("points", &StarProgress::points);
    type.Field("objectiveProgress", &StarProgress::objectiveProgress);
}

} // namespace glimmets
