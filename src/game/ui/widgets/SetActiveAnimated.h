// Showing and hiding any piece of the interface in whichever way it was authored to move.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// With a TransitionHandler, `onDone` waits for the intro or outro. With only an Animator, its flag "Active" is set and
// hiding leaves the object active. With neither, the object is switched.
void SetActiveAnimated(const Handle<SceneObject>& object, bool active, Callback onDone = {});
// Whether the object is active and its animator, if it has one, shows it.
bool activeSelfAnimated(const Handle<SceneObject>& object);

} // namespace glimmets
