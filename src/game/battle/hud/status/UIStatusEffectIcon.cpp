/*
 * Runs one pooled icon through a small state machine, from Idle through MeterAnimating and
 * OutroAnimating to Off. SetStatusEffect prepares it, IncrementMeter and End start animations, and
 * Update notices when these are over. The outro starts either from a full meter or from End, and
 * its finish raises OnIconFinished.
 */
#include "game/battle/hud/status/UIStatusEffectIcon.h"

#include "game/actors/status/StatusEffectData.h"
#include "game/data/Database.h"

namespace glimmets
{

REGISTER_TYPE(UIStatusEffectIcon, Component);

void UIStatusEffectIcon::Describe(Type<UIStatusEffectIcon>& type)
{
    type.Field("statusIcon", &UIStatusEffectIcon::statusIcon);
    type.Field("durationMeter", &UIStatusEffectIcon::durationMeter);
    type.Field("animComponent", &UIStatusEffectIcon::animComponent);
    type.Field("outroAnim", &UIStatusEffectIcon::outroAnim);
}

void UIStatusEffectIcon::SetStatusEffect(std::type_index statusEffectType, int duration)
{
    const auto& visuals = Database::Instance().GetItem<StatusEffectVisualsDatabaseItem>();
    statusIcon->SetSpriteName(visuals.GetStatusEffectIcon(statusEffectType));
    // A duration of 3 gives three segments; 0 or -1 gives none and marks the effect as permanent.
    isPermanent = duration <= 0;
    durationMeter->AssignSegmentCount(std::max(duration, 0));
    currentState = State::Idle;
}

void UIStatusEffectIcon::IncrementMeter()
{
    if (isPermanent || durationMeter->MeterIsFull())
        return;
    durationMeter->IncrementMeter();
    currentState = State::MeterAnimating;
    battleWait.Hold();
}

void UIStatusEffectIcon::End()
{
    // Ignored during and after the outro, which would otherwise start over.
    if (currentState == State::Idle || currentState == State::MeterAnimating)
        PlayOutro();
}

void UIStatusEffectIcon::Shutdown()
{
    battleWait.Release();
    durationMeter->ResetMeter(false);
    currentState = State::Idle;
    OnIconFinished.Clear();
}

void UIStatusEffectIcon::Update()
{
    if (currentState == State::MeterAnimating && !durationMeter->MeterIsAnimating())
    {
        // The last turn goes straight into the outro without releasing the battle in between.
        if (durationMeter->MeterIsFull())
            return PlayOutro();
        currentState = State::Idle;
        battleWait.Release();
    }
    else if (currentState == State::OutroAnimating && !animComponent->IsPlaying(outroAnim->Name()))
    {
        // State and hold are settled before the event, because its listener may call Shutdown and
        // reuse the icon; setting Off afterwards would overwrite that reset.
        currentState = State::Off;
        battleWait.Release();
        OnIconFinished(this);
    }
}

void UIStatusEffectIcon::PlayOutro()
{
    // A hidden icon does not update, so it could never let the battle go on.
    if (GetObject().ActiveInHierarchy())
        battleWait.Hold();
    animComponent->Play(outroAnim->Name());
    currentState = State::OutroAnimating;
}

} // namespace glimmets
