// A save for routines that go on once it is over.
/// Ends whatever the outcome, and also when the hub drops the save, whose changes then go with a later one.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

Routine SaveAndWait(bool showConnectionWait);

} // namespace glimmets
