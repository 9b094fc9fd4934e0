/*
 * Starts the animations of the summoning machine and its ball, and dresses the ball for the coming
 * hero. Init should finish before the ball's BeginSequence if the ball is to fall in the right
 * look.
 */
#include "game/heroes/portal/PortalMachines.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(PortalGlimmetMachine, Component);
REGISTER_TYPE(PortalPrizeball, Component);

void PortalGlimmetMachine::Describe(Type<PortalGlimmetMachine>& type)
{
    type.Field("mainKinetry", &PortalGlimmetMachine::mainKinetry);
}

void PortalGlimmetMachine::BeginSequence()
{
    mainKinetry->SetBool(machineOpenPropertyName, true);
}

void PortalPrizeball::Describe(Type<PortalPrizeball>& type)
{
    type.Field("mainKinetry", &PortalPrizeball::mainKinetry);
    type.Field("baseLocator", &PortalPrizeball::baseLocator);
    type.Field("colorizer", &PortalPrizeball::colorizer);
    type.Field("materialsToSet", &PortalPrizeball::materialsToSet);
}

Routine PortalPrizeball::Init(std::string rarity, std::string element)
{
    // Forces a new pedestal even when the rarity is the same as last time.
    base.Clear();
    co_await base.Spawn(this, baseLocator, rarity, element);
    // Without a rarity there is no pedestal, hence no source, and the renderers keep the material
    // they had. Inactive children are searched as well.
    if (const auto source =
            base.Instance() ? base.Instance()->GetComponentInChildren<MeshRenderer>(Inactive::Include) : nullptr)
        for (const auto& renderer : materialsToSet)
            if (renderer)
                renderer->SetSharedMaterial(source->SharedMaterial());
    colorizer->ShowColorType(element);
}

void PortalPrizeball::BeginSequence()
{
    mainKinetry->SetTrigger(ballFallingPropertyName);
}

} // namespace glimmets
