// The health and shield bars of a status widget. What a turn has cost stays in sight on a second bar until it ends.
#pragma once

#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/units/BossDataComponent.h"
#include "game/battle/hud/ActorSubscriptions.h"

namespace glimmets
{

class UIPreviewedBar : public Component
{
public:
    using DamagePreviewCompleteCallback = Callback;

    static void Describe(Type<UIPreviewedBar>& type);

    bool PreviewComplete() const { return !previewSlider || previewSlider->Value() == sliderTargetValue; }
    void Shutdown();

protected:
    void Connect(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback);
    void SetTarget(float value, bool immediate);
    void SkipPreview();
    // Both answer whether they had anything to move.
    bool MoveSlider();
    bool DrainPreview();

    Handle<ProgressBar> slider;
    Handle<Actor> actor;
    ActorSubscriptions subscriptions;

private:
    void OnAnyTurnEnd();

    Handle<ProgressBar> previewSlider;
    float previewInterpolationDuration = 0.35f;
    // In bar lengths a second.
    float sliderInterpolationSpeed = 2;
    float sliderTargetValue = 0;
    float previewInterpolationSpeed = 0;
    bool updatePreview = false;
    DamagePreviewCompleteCallback onPreviewComplete;
};

class UIHealth : public UIPreviewedBar
{
public:
    // The marks that part the bar of a boss who is met that many times.
    struct SectionGroupEntry
    {
        static void Describe(Type<SectionGroupEntry>& type);

        int NumSections = 1;
        Handle<SceneObject> Group;
    };

    static void Describe(Type<UIHealth>& type);

    void Initialize(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback);
    void LateUpdate() override;

private:
    void UpdateHealthMeter(bool immediate);
    void OnHealthChange(const ActorEvent& event);
    void RedrawSections() const;
    std::optional<BossRecurringInfo> SeekRecurringInfo() const;

    Handle<Label> levelLabel;
    float healthBarSliderMinimum = 0.05f;
    std::vector<SectionGroupEntry> sectionGroups;
};

class UIShield : public UIPreviewedBar
{
public:
    static void Describe(Type<UIShield>& type);

    void Initialize(const Handle<Actor>& owner, DamagePreviewCompleteCallback callback);
    void Update() override;
    void LateUpdate() override;

private:
    void UpdateShieldPercentage(bool immediate);

    Handle<SceneObject> visualization;
};

} // namespace glimmets
