/*
 * Shows how many turns a villain has left before it attacks. AssignActor writes the current count
 * at once and subscribes to the villain's countdown; later changes come in through
 * OnTurnCounterChange and reach the label by way of SetValue. There the text is either set
 * directly or handed to the DoTweening routine, which also drives the isTweening flag.
 */
#include "game/battle/hud/status/UIAttackCounter.h"

#include "engine/widgets/tween/Tweener.h"
#include "game/actors/units/VillainDataComponent.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

REGISTER_TYPE(UIAttackCounter, Component);

void UIAttackCounter::Describe(Type<UIAttackCounter>& type)
{
    // The label is optional, so SetValue returns early without one, and SetLabelValue may rely on
    // having it.
    type.OptionalField("counterLabel", &UIAttackCounter::counterLabel);
}

void UIAttackCounter::Awake()
{
    tweens = GetComponentsInChildren<Tweener>(Inactive::Include);
}

void UIAttackCounter::AssignActor(const Handle<Actor>& villain)
{
    // Must come before actor is replaced, since StopListening uses the old actor to find the event
    // to leave.
    StopListening();
    actor = villain;
    isTweening = false;
    auto& countdown = actor->Data().Get<VillainDataComponent>();
    SetValue(countdown.TurnsUntilAttack(), false);
    countdown.OnTurnCounterChange += {this, &UIAttackCounter::OnTurnCounterChange};
    Show(true);
}

void UIAttackCounter::SetValue(int newValue, bool doTweening)
{
    if (!counterLabel)
        return;
    if (doTweening && GetObject().ActiveInHierarchy())
        StartRoutine(DoTweening(newValue));
    else
        SetLabelValue(newValue);
}

void UIAttackCounter::StopListening()
{
    if (actor)
        actor->Data().Get<VillainDataComponent>().OnTurnCounterChange.RemoveAll(this);
}

void UIAttackCounter::SetLabelValue(int newValue)
{
    // With the two constants, -1 and below read as an attack and 0 as ready, while 3 is passed on
    // as the number in the text.
    if (newValue <= ATTACK_VALUE)
        counterLabel->SetText(LocalizeUtils::GetString("VILLAIN_COUNTER_ATTACK"));
    else if (newValue == READY_VALUE)
        counterLabel->SetText(LocalizeUtils::GetString("VILLAIN_COUNTER_READY"));
    else
        counterLabel->SetText(LocalizeUtils::GetString("VILLAIN_COUNTER", newValue));
}

Routine UIAttackCounter::DoTweening(int newValue)
{
    constexpr float finishEarlyBy = 0.1f;
    float longest = 0;
    for (const Handle<Tweener>& tween : tweens)
    {
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        tween->PlayForward();
        // The tweens start together, so only the longest counts: 0.3 + 0.2 and 0.4 + 0 seconds
        // give 0.5, and a wait of 0.4.
        longest = std::max(longest, tween->duration + tween->delay);
    }
    // Without tweens longest stays 0, so the text changes with no wait.
    isTweening = longest > 0;
    SetLabelValue(newValue);
    if (isTweening)
        co_await Seconds(longest - finishEarlyBy);
    isTweening = false;
}

} // namespace glimmets
