/*
 * Binds a developer cheat to a function that throws an ordinary Error, rather than faulting the
 * process.
 */
#include "game/devtools/crashes/PlatformCrash.h"

#include "engine/core/Errors.h"
#include "game/Prelude.h"
#include "game/devtools/cheats/Cheat.h"

namespace glimmets
{

void PlatformCrash::DoCrash()
{
    throw Error("Unimplemented DoCrash");
}

CHEAT("Test Modes/Do Platform Crash", PlatformCrash::DoCrash);

} // namespace glimmets
