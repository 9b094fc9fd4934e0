/*
 * Steps the due time: with period 10 and due 100, a now of 115 gives 110, but 121 gives 121.
 */
#include "engine/scene/FramePacer.h"

namespace engine
{

double FramePacer::NextDue(double now)
{
    due += period;
    if (now - due > period)
        due = now;
    return due;
}

} // namespace engine
