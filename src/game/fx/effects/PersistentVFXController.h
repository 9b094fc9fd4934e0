// Plays a lasting effect's intro when it is shown, and its outro before it goes back to its pool.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class AnimationClip;
} // namespace engine

namespace glimmets
{

class PersistentVFXController : public Component
{
public:
    static void Describe(Type<PersistentVFXController>& type);

    void PlayIntro() { Play(intro); }
    // The outro plays where the effect stands, no longer following its actor.
    void PlayOutroAndCache();

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { waitingForOutro = false; }
    void Play(const Handle<AnimationClip>& clip) const;

    bool playIntroOnEnable = true;
    Handle<AnimationClip> intro;
    Handle<AnimationClip> outro;
    bool waitingForOutro = false;
};

} // namespace glimmets
