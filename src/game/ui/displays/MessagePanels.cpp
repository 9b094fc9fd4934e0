/*
 * Three small text displays driven by tweens and timers. UIInfoPanel slides between its resting
 * place and a point below it, and a routine can chain the slides into a timed showing.
 * UIGameMessage pops up by scaling, then fades and hides itself after a delay. UIDottedText
 * redraws its label each frame with a growing row of dots.
 */
#include "game/ui/displays/MessagePanels.h"

#include "engine/render/Screen.h"
#include "engine/widgets/tween/Tweens.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

namespace
{
constexpr float slideOutTime = 0.2f;
// Slightly longer than the slide itself, so the panel is out before its text changes and it comes
// back.
constexpr float slideOutWait = 0.21f;
constexpr float slideOutScreenShare = 0.3f;
constexpr float messageStartScale = 0.01f;
constexpr float dotPhases = 4;
} // namespace

REGISTER_TYPE(UIInfoPanel, Component);
REGISTER_TYPE(UIGameMessage, Component);
REGISTER_TYPE(UIDottedText, Component);

void UIInfoPanel::Describe(Type<UIInfoPanel>& type)
{
    type.OptionalField("titleLabel", &UIInfoPanel::titleLabel);
    type.OptionalField("infoLabel", &UIInfoPanel::infoLabel);
    type.Field("showSpeed", &UIInfoPanel::showSpeed);
}

// Keeps the position found on the first call as the resting place. That call must come before a
// slide has moved the panel; both slides ensure it by asking before their tween begins.
Vector3 UIInfoPanel::InitialPosition()
{
    if (!initialPosition)
        initialPosition = GetTransform().LocalPosition();
    return *initialPosition;
}

void UIInfoPanel::SlideOut(bool now)
{
    // On a screen 1000 high, the panel goes 300 units below its resting place.
    const Vector3 hidden = InitialPosition() + Vector3::down * (slideOutScreenShare * float(Screen::Height()));
    PositionTween::Begin(GetObject(), now ? 0 : slideOutTime, hidden)->delay = 0;
}

// A missing text or label leaves what is displayed as it was.
void UIInfoPanel::SlideIn(const Text& message, const Text& title, bool ignoreTimeScale)
{
    PositionTween::Begin(GetObject(), showSpeed, InitialPosition())->ignoreTimeScale = ignoreTimeScale;
    if (message && infoLabel)
        infoLabel->SetText(*message);
    if (title && titleLabel)
        titleLabel->SetText(*title);
}

void UIInfoPanel::ShowThenHide(const Text& message, const Text& title, float showTime)
{
    if (GetObject().ActiveInHierarchy())
        StartRoutine(ShowForAWhile(message, title, showTime));
}

// The texts are taken by value because the routine outlives its caller's arguments: references
// could dangle after the first wait.
Routine UIInfoPanel::ShowForAWhile(Text message, Text title, float showTime)
{
    SlideOut(false);
    co_await Seconds(slideOutWait);
    SlideIn(message, title, true);
    // Counted from the start of the slide in, so showSpeed is part of the showing time.
    co_await Seconds(showTime);
    SlideOut(false);
}

void UIGameMessage::Describe(Type<UIGameMessage>& type)
{
    type.Field("scaleSpeed", &UIGameMessage::scaleSpeed);
    type.Field("alphaSpeed", &UIGameMessage::alphaSpeed);
    type.Method("Hide", &UIGameMessage::Hide);
}

void UIGameMessage::ShowMessage(const std::string& message, float duration, bool shouldLocalize)
{
    // What the last message had scheduled must not cut this one short.
    CancelInvoke();
    // A fade still running from the last message would go on dimming the label after its alpha is
    // reset below.
    DisableTween();
    GetObject().SetActive(true);
    const auto label = FindLabel();
    label->SetText(shouldLocalize ? LocalizeUtils::GetString(message) : message);
    label->SetAlpha(1);
    GetTransform().SetLocalScale(Vector3::one * messageStartScale);
    ScaleTween::Begin(GetObject(), scaleSpeed, Vector3::one);
    // A negative duration keeps the message up until Hide is called from elsewhere.
    if (duration < 0)
        return;
    AlphaTween::Begin(label->GetObject(), alphaSpeed, 0)->delay = duration;
    // Hiding waits for the fade: with a duration of 2 and an alphaSpeed of 0.5, the fade starts at
    // 2 seconds and Hide runs at 2.5.
    Invoke("Hide", alphaSpeed + duration);
}

void UIGameMessage::Start()
{
    GetTransform().SetLocalScale(Vector3::one * messageStartScale);
}

void UIGameMessage::DisableTween()
{
    if (const auto tween = FindLabel()->GetComponent<AlphaTween>())
        tween->SetEnabled(false);
}

void UIDottedText::Describe(Type<UIDottedText>& type)
{
    type.Field("label", &UIDottedText::label);
    type.Field("delayBetweenDots", &UIDottedText::delayBetweenDots);
    type.Field("textKey", &UIDottedText::textKey);
    type.Field("text", &UIDottedText::text);
}

void UIDottedText::Start()
{
    if (!textKey.empty())
        text = LocalizeUtils::GetString(textKey);
}

void UIDottedText::Update()
{
    if (text.empty())
        return;
    // The cast drops the fraction, so a counter of 2.7 shows two dots. As the counter wraps at 4,
    // the row goes from none to three.
    label->SetText(text + std::string(size_t(dotCounter), '.'));
    // Capped at one step, so a long frame cannot skip a phase.
    dotCounter += std::min(Time::DeltaTime() / delayBetweenDots, 1.0f);
    if (dotCounter >= dotPhases)
        dotCounter = 0;
}

} // namespace glimmets
