// A ring that fills segment by segment, and a bar in the colours of an element.
#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

class Element;

// The counts change at once while the sprite follows in Update, so the tests for empty and full
// can be true before the ring looks it.
class UISegmentedCircleMeter : public Component
{
public:
    static void Describe(Type<UISegmentedCircleMeter>& type);

    void AssignSegmentCount(int count);
    void SetFill(int count, bool immediate);
    void ResetMeter(bool immediate) { Fill(0, immediate); }
    void FillMeter() { Fill(segmentCount, false); }
    void IncrementMeter() { Fill(filledSegments + 1, false); }
    void DecrementMeter() { Fill(filledSegments - 1, false); }
    // 5 filled of 4 segments give a target of 1.25, so the target is clamped before it is compared
    // with the sprite's fill.
    bool MeterIsAnimating() const { return meter->FillAmount() != Math::Clamp01(percentComplete); }
    bool MeterIsEmpty() const { return filledSegments == 0; }
    bool MeterIsFull() const { return filledSegments == segmentCount; }

    Handle<SpriteWidget> meter;
    /// The divider at angle 0, of which the others are copies.
    Handle<SceneObject> meterSegment;
    float meterSpeed = 1;
    bool reverseFillDirection = false;

private:
    void Update() override;
    void Fill(int count, bool immediate);
    void UpdatePercentComplete();

    // Holds the copies alone, one fewer than the segment count; the template is not among them.
    std::vector<Handle<SceneObject>> segments;
    int segmentCount = 1;
    int filledSegments = 0;
    // Where the sprite is heading, derived from the two counts and the fill direction, not what it
    // shows now.
    float percentComplete = 0;
};

class UIElementMeter : public Component
{
public:
    static void Describe(Type<UIElementMeter>& type);

    void SetElement(const Element& element);
    void UpdateMeter(float ratio) { elementFillSprite->SetFillAmount(Math::Clamp01(ratio)); }
    void SetLevel(int level) { levelText->SetText(std::to_string(level)); }

private:
    Handle<SpriteWidget> elementFillSprite;
    // Either colour widget may be left out; SetElement passes over it.
    Handle<UIColorWidget> fillColorWidget;
    Handle<UIColorWidget> baseColorWidget;
    Handle<Label> levelText;
};

} // namespace glimmets
