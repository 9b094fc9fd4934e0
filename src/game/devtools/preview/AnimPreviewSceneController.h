// Switches the preview between its three sets, and shows an actor again in the set of the moment.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class Actor;

namespace AnimVfxPreviewTool
{
class EnvironmentBase;
class AnimPreviewCloseUpEnvironment;
class AnimPreviewArenaEnvironment;
class AnimPreviewGlamourShotEnvironment;

class AnimPreviewSceneController : public Component
{
public:
    enum class Mode
    {
        None,
        CloseUp,
        Arena,
        GlamourShot
    };

    static void Describe(Type<AnimPreviewSceneController>& type);

    /// Hides every set and keeps the mode.
    void ShowNone();
    void ShowCloseUp(const Handle<Actor>& actor);
    void ShowArena(const Handle<Actor>& actor);
    void ShowGlamourShot(const Handle<Actor>& actor);
    void UpdateActor(const Handle<Actor>& actor);

    Mode CurrentMode = Mode::None;

private:
    void ShowOnly(EnvironmentBase& shown, const Handle<Actor>& actor, Mode mode);

    Handle<AnimPreviewCloseUpEnvironment> closeUp;
    Handle<AnimPreviewArenaEnvironment> arena;
    Handle<AnimPreviewGlamourShotEnvironment> glamourShot;
};
ENUM_NAMES(AnimPreviewSceneController::Mode, None, CloseUp, Arena, GlamourShot)
} // namespace AnimVfxPreviewTool

} // namespace glimmets
