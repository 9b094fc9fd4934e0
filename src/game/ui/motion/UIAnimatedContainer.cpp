/*
 * Two ways to hide an object after its closing clip. UIAnimatedContainer schedules Hide by the
 * length of the clip, while UIGenericOutroHandler checks in each Update whether the clip is still
 * playing. Both start clips through PlayClip.
 */
#include "game/ui/motion/UIAnimatedContainer.h"

#include "engine/animation/AnimationClip.h"

namespace glimmets
{

namespace
{
// Adds the clip to the component the first time it is played and finds it by name afterwards. Two
// different clips of the same name would therefore be taken for one.
float PlayClip(Animation& animation, const Handle<AnimationClip>& clip)
{
    const AnimationState* known = animation.FindState(clip->Name());
    const float length = (known ? *known : animation.AddClip(clip, clip->Name())).Length();
    animation.Play(clip->Name());
    return length;
}
} // namespace

REGISTER_TYPE(UIAnimatedContainer, Component);
REGISTER_TYPE(UIGenericOutroHandler, Component);

void UIAnimatedContainer::Describe(Type<UIAnimatedContainer>& type)
{
    type.OptionalField("onOpen", &UIAnimatedContainer::onOpen);
    type.OptionalField("onClose", &UIAnimatedContainer::onClose);
    type.Method("Close", &UIAnimatedContainer::Close);
    type.Method("Hide", &UIAnimatedContainer::Hide);
}

float UIAnimatedContainer::Play(const Handle<AnimationClip>& clip)
{
    return animComponent && clip ? PlayClip(*animComponent, clip) : 0;
}

void UIAnimatedContainer::Close()
{
    // Without a clip or an Animation the delay is 0, and Hide is still scheduled.
    Invoke("Hide", Play(onClose));
}

void UIGenericOutroHandler::Describe(Type<UIGenericOutroHandler>& type)
{
    type.OptionalField("animationComponent", &UIGenericOutroHandler::animationComponent);
    type.OptionalField("outroAnim", &UIGenericOutroHandler::outroAnim);
    type.Method("PlayOutroAndHideObject", &UIGenericOutroHandler::PlayOutroAndHideObject);
}

void UIGenericOutroHandler::PlayOutroAndHideObject()
{
    if (!outroAnim)
        return GetObject().SetActive(false);
    PlayClip(*animationComponent, outroAnim);
    waitingForOutro = true;
}

void UIGenericOutroHandler::Update()
{
    if (waitingForOutro && !animationComponent->IsPlaying(outroAnim->Name()))
        HideNow();
}

void UIGenericOutroHandler::HideNow()
{
    // Clearing the flag keeps Update from hiding the object again when it is next activated. The
    // animation is stopped only if an outro was under way.
    if (outroAnim && std::exchange(waitingForOutro, false))
        animationComponent->Stop();
    GetObject().SetActive(false);
}

} // namespace glimmets
