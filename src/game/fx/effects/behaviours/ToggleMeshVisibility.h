#pragma once

#include "game/Prelude.h"

namespace glimmets
{

// Lets clip events show and hide the mesh on its object.
class ToggleMeshVisibility : public Component
{
public:
    static void Describe(Type<ToggleMeshVisibility>& type);

    void ToggleMeshVisibilityfunc() { SetVisibility(false, false); }
    void ForceVisibility() { SetVisibility(true, true); }
    // Unless forced, it toggles and ignores `visibility`.
    void SetVisibility(bool forced, bool visibility);
};

} // namespace glimmets
