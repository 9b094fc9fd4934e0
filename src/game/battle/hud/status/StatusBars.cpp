/*
 * Moves two sliders towards a shared target: the main one follows the actor's value, and the
 * preview one stays behind after a loss until a turn ends. Health sets the target on change
 * events, while the shield reads it again each frame. LateUpdate then moves the sliders, and the
 * completion callback runs when a drain has reached the target. Connect must come before anything
 * that reads the actor, and Shutdown ends the link.
 */
#include "game/battle/hud/status/StatusBars.h"

#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/combat/ShieldDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/units/ProgressDataComponents.h"

namespace glimmets
{

REGISTER_TYPE(UIPreviewedBar, Component);
REGISTER_TYPE(UIHealth, UIPreviewedBar);
REGISTER_TYPE(UIShield, UIPreviewedBar);

void UIPreviewedBar::Describe(Type<UIPreviewedBar>& type)
{
    type.Field("slider", &UIPreviewedBar::slider);
    // Without a preview slider PreviewComplete is always true, so no drain ever starts. That is
    // why DrainPreview can use the slider unchecked.
    type.OptionalField("previewSlider", &UIPreviewedBar::previewSlider);
    type.Field("previewInterpolationDuration", &UIPreviewedBar::previewInterpolationDuration);
    type.Field("sliderInterpolationSpeed", &UIPreviewedBar::sliderInterpolationSpeed);
}

void UIPreviewedBar::Shutdown()
{
    subscriptions.Clear();
    actor = {};
    onPreviewComplete = {};
}

void UIPreviewedBar::Connect(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback)
{
    actor = owner;
    onPreviewComplete = std::move(callback);
    subscriptions.Broadcast<ActorEvents::ActorTurnEnd>({this, &UIPreviewedBar::OnAnyTurnEnd});
}

void UIPreviewedBar::SetTarget(float value, bool immediate)
{
    sliderTargetValue = Math::Clamp01(value);
    if (immediate)
        slider->SetValue(sliderTargetValue);
    // The preview may never stand below the target. A gain lifts it at once, while a loss leaves
    // it where it was, to show the cost.
    if (previewSlider && sliderTargetValue > previewSlider->Value())
        previewSlider->SetValue(sliderTargetValue);
}

// Ends a drain without running the callback, since nothing was lost that the owner should hear
// about.
void UIPreviewedBar::SkipPreview()
{
    updatePreview = false;
    if (previewSlider)
        previewSlider->SetValue(sliderTargetValue);
}

bool UIPreviewedBar::MoveSlider()
{
    // The exact comparison needs MoveTowards to end on the target itself.
    if (slider->Value() == sliderTargetValue)
        return false;
    slider->SetValue(
        Math::MoveTowards(slider->Value(), sliderTargetValue, sliderInterpolationSpeed * Time::DeltaTime()));
    return true;
}

bool UIPreviewedBar::DrainPreview()
{
    if (!updatePreview)
        return false;
    previewSlider->SetValue(
        Math::MoveTowards(previewSlider->Value(), sliderTargetValue, previewInterpolationSpeed * Time::DeltaTime()));
    if (PreviewComplete())
    {
        // The flag is cleared before the callback, so the callback finds the drain already over.
        updatePreview = false;
        onPreviewComplete();
    }
    return true;
}

void UIPreviewedBar::OnAnyTurnEnd()
{
    if (PreviewComplete())
        return;
    // The speed is set so that any loss drains in the same time. From 1 to 0.6 over 0.35 seconds
    // it is about 1.14 bar lengths a second.
    previewInterpolationSpeed = (previewSlider->Value() - sliderTargetValue) / previewInterpolationDuration;
    updatePreview = true;
}

void UIHealth::SectionGroupEntry::Describe(Type<SectionGroupEntry>& type)
{
    type.Field("NumSections", &SectionGroupEntry::NumSections);
    type.OptionalField("Group", &SectionGroupEntry::Group);
}

void UIHealth::Describe(Type<UIHealth>& type)
{
    type.Field("levelLabel", &UIHealth::levelLabel);
    type.Field("healthBarSliderMinimum", &UIHealth::healthBarSliderMinimum);
    type.Field("sectionGroups", &UIHealth::sectionGroups);
}

void UIHealth::Initialize(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback)
{
    Connect(owner, std::move(callback));
    UpdateHealthMeter(true);
    // A reused bar may have its preview above the new actor's health, so it is brought to the
    // target, which must be set first.
    SkipPreview();
    subscriptions.Direct<ActorEvents::ActorHealthChange>(actor, {this, &UIHealth::OnHealthChange});
    // Levels count from zero, so level 0 is shown as 1.
    levelLabel->SetText(std::to_string(actor->Data().Get<LevelDataComponent>().CurrentLevel() + 1));
    RedrawSections();
}

void UIHealth::LateUpdate()
{
    MoveSlider();
    DrainPreview();
}

void UIHealth::UpdateHealthMeter(bool immediate)
{
    // The minimum keeps a sliver in sight even at zero health. It applies to the current
    // encounter, before the bar is shared out: at half health in encounter 1 of 3 the value is
    // (0.5 + 2) / 3, about 0.83.
    float value = std::max(actor->Data().Get<HealthDataComponent>().PercentRemaining(), healthBarSliderMinimum);
    // The bar spans all the encounters, and those still to come are full.
    if (const auto recurring = SeekRecurringInfo())
        value =
            (value + static_cast<float>(recurring->total - recurring->number)) / static_cast<float>(recurring->total);
    SetTarget(value, immediate);
}

void UIHealth::OnHealthChange(const ActorEvent& event)
{
    // A loss moves the main slider at once and leaves the preview to show it; a gain lets the
    // slider glide up.
    UpdateHealthMeter(event.As<FloatPayload>().value < 0);
}

void UIHealth::RedrawSections() const
{
    const auto recurring = SeekRecurringInfo();
    // A boss met three times turns on the entry with NumSections 3 and turns off the others. An
    // actor without recurring info counts as 1.
    for (const SectionGroupEntry& entry : sectionGroups)
        if (entry.Group)
            entry.Group->SetActive(entry.NumSections == (recurring ? recurring->total : 1));
}

std::optional<BossRecurringInfo> UIHealth::SeekRecurringInfo() const
{
    const auto* boss = actor->Data().TryGet<BossDataComponent>();
    return boss ? boss->recurringInfo : std::nullopt;
}

void UIShield::Describe(Type<UIShield>& type)
{
    type.Field("visualization", &UIShield::visualization);
}

void UIShield::Initialize(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback)
{
    Connect(owner, std::move(callback));
    UpdateShieldPercentage(true);
    SkipPreview();
    // The immediate update has already placed the slider, so its value tells whether there is a
    // shield to show.
    visualization->SetActive(slider->Value() > 0);
}

void UIShield::Update()
{
    // After Shutdown there is no actor to read, and the last target stands.
    if (actor)
        UpdateShieldPercentage(false);
}

void UIShield::LateUpdate()
{
    // The drain waits while the main slider moves. A shield that falls from 0.4 to 0 stays visible
    // with its preview at 0.4, drains after the turn ends, and is hidden on the frame after the
    // drain finishes. DrainPreview must run before the other tests, because it does the moving.
    if (MoveSlider())
        visualization->SetActive(true);
    else if (!DrainPreview() && PreviewComplete() && slider->Value() == 0)
        visualization->SetActive(false);
}

void UIShield::UpdateShieldPercentage(bool immediate)
{
    const auto& shield = actor->Data().Get<ShieldDataComponent>();
    SetTarget(shield.ShieldIsActive() ? shield.ShieldPercentage() : 0, immediate);
}

} // namespace glimmets
