// How often a player has earned one star of a guild event's node, and what that brought.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct StarProgress
{
    static void Describe(Type<StarProgress>& type);

    int starNumber = 0;
    int timesCompleted = 0;
    int points = 0;
    int objectiveProgress = 0;
};

} // namespace glimmets
