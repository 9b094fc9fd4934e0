#pragma once

#include "engine/animation/Animation.h"
#include "game/Prelude.h"

namespace glimmets
{

// Plays an animation's default clip again and again, with a pause after each time.
class AnimationLooper : public Component
{
public:
    static void Describe(Type<AnimationLooper>& type);

    void Start() override { secondsElapsed = secondsBetweenAnimationPlay - initialDelayInSeconds; }
    void Update() override;
    void PlayAnimation();

    Handle<Animation> animationToLoop;
    float secondsBetweenAnimationPlay = 0;
    float initialDelayInSeconds = 0;

private:
    float secondsElapsed = 0;
};

} // namespace glimmets
