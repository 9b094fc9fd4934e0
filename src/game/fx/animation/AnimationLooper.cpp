#include "game/fx/animation/AnimationLooper.h"

namespace glimmets
{

REGISTER_TYPE(AnimationLooper, Component);

void AnimationLooper::Describe(Type<AnimationLooper>& type)
{
    type.Field("animationToLoop", &AnimationLooper::animationToLoop);
    type.Field("secondsBetweenAnimationPlay", &AnimationLooper::secondsBetweenAnimationPlay);
    type.Field("initialDelayInSeconds", &AnimationLooper::initialDelayInSeconds);
}

void AnimationLooper::Update()
{
    if (animationToLoop->IsPlaying())
        return;
    secondsElapsed += Time::DeltaTime();
    if (secondsElapsed > secondsBetweenAnimationPlay)
        PlayAnimation();
}

void AnimationLooper::PlayAnimation()
{
    secondsElapsed = 0;
    animationToLoop->Play();
}

} // namespace glimmets
