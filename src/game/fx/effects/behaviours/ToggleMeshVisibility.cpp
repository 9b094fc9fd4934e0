/*
 * Flips the enabled state of the MeshRenderer on the same object, or turns it on; both methods go
 * through SetVisibility, which does nothing when there is no renderer.
 */
#include "game/fx/effects/behaviours/ToggleMeshVisibility.h"

#include "engine/render/MeshRenderer.h"

namespace glimmets
{

REGISTER_TYPE(ToggleMeshVisibility, Component);

void ToggleMeshVisibility::Describe(Type<ToggleMeshVisibility>& type)
{
    type.Method("ToggleMeshVisibilityfunc", &ToggleMeshVisibility::ToggleMeshVisibilityfunc);
    type.Method("ForceVisibility", &ToggleMeshVisibility::ForceVisibility);
}

void ToggleMeshVisibility::SetVisibility(bool forced, bool visibility)
{
    if (const auto renderer = GetComponent<MeshRenderer>())
        renderer->SetEnabled(forced ? visibility : !renderer->Enabled());
}

} // namespace glimmets
