/*
 * Switches between the sets by hiding all three, showing one with the actor and then recording its
 * mode. The public Show methods differ only in the set and mode they pass to ShowOnly, and
 * UpdateActor repeats the recorded choice for a new actor.
 */
#include "game/devtools/preview/AnimPreviewSceneController.h"

#include "engine/core/Format.h"
#include "game/devtools/preview/PreviewEnvironments.h"

namespace glimmets
{

namespace AnimVfxPreviewTool
{
REGISTER_TYPE(AnimPreviewSceneController, Component);

void AnimPreviewSceneController::Describe(Type<AnimPreviewSceneController>& type)
{
    type.Field("closeUp", &AnimPreviewSceneController::closeUp);
    type.Field("arena", &AnimPreviewSceneController::arena);
    type.Field("glamourShot", &AnimPreviewSceneController::glamourShot);
}

void AnimPreviewSceneController::ShowNone()
{
    closeUp->Hide();
    arena->Hide();
    glamourShot->Hide();
}

void AnimPreviewSceneController::ShowOnly(EnvironmentBase& shown, const Handle<Actor>& actor, Mode mode)
{
    ShowNone();
    shown.Show(actor);
    // Written only after Show returns, so if the set throws, the mode still names the earlier one.
    CurrentMode = mode;
}

void AnimPreviewSceneController::ShowCloseUp(const Handle<Actor>& actor)
{
    ShowOnly(*closeUp, actor, Mode::CloseUp);
}

void AnimPreviewSceneController::ShowArena(const Handle<Actor>& actor)
{
    ShowOnly(*arena, actor, Mode::Arena);
}

void AnimPreviewSceneController::ShowGlamourShot(const Handle<Actor>& actor)
{
    ShowOnly(*glamourShot, actor, Mode::GlamourShot);
}

void AnimPreviewSceneController::UpdateActor(const Handle<Actor>& actor)
{
    switch (CurrentMode)
    {
    case Mode::CloseUp:
        return ShowCloseUp(actor);
    case Mode::Arena:
        return ShowArena(actor);
    case Mode::GlamourShot:
        return ShowGlamourShot(actor);
    // Every other mode returns above, so only None reaches the error below; a set must have been
    // shown before an actor can be updated.
    case Mode::None:
        break;
    }
    Log::Error(Format("Unhandled AnimPreviewSceneController Mode: {0}", EnumName(CurrentMode)));
}
} // namespace AnimVfxPreviewTool

} // namespace glimmets
