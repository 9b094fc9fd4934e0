// The targeting panel's widgets, each made from its template when it is first wanted.
#pragma once

#include "engine/scene/Templates.h"
#include "game/aiming/panel/TargetSelectors.h"
#include "game/aiming/panel/UIAbilityActorTouchDetector.h"
#include "game/aiming/panel/UIAbilityInstructions.h"
#include "game/aiming/panel/UIAbilityTargetLocator.h"

namespace glimmets
{

class ActiveAbilityComponents : public Component
{
public:
    static void Describe(Type<ActiveAbilityComponents>& type);

    // Each of these also activates the widget.
    UIAbilityTargetLocator& Locator() { return Activate(locator, locatorTemplate); }
    UIAbilityDeadTargetSelector& DeadTargetSelector()
    {
        return Activate(deadTargetSelector, deadTargetSelectorTemplate);
    }
    UIAbilityInstructions& Instructions() { return Activate(instructions, instructionsTemplate); }
    UIAbilityActorTouchDetector& TouchDetector() { return Activate(touchDetector, touchDetectorTemplate); }

    const TargetMarkers& Selectors() const { return selectors; }
    // Empty when the actor has no marker.
    Handle<UIAbilityTargetSelectorBase> SelectorOf(const Handle<Actor>& actor) const;
    // Both destroy the markers that they replace.
    void BuildSelectors(const ActorList& targets, const Handle<Actor>& targeting);
    void SetSelectors(TargetMarkers markers);

    // A tap that chose a marker is noted, so that the second tap of a double tap there does not take that choice back:
    // a mouse's double click makes one choice, as one click does.
    void NoteChoosingTap();
    bool IsSecondTapOfChoice() const;

    // The markers over actors stay.
    void HideAll();
    // Destroys whatever remembers a choice.
    void Clean();

private:
    template <class Part>
    Part& Activate(Handle<Part>& part, const Handle<Part>& original)
    {
        if (!part)
            part = Instantiate(original, GetTransform());
        part->GetObject().SetActive(true);
        return *part;
    }

    Handle<UIAbilityTargetLocator> locatorTemplate;
    Handle<UIAbilityTargetSelector> selectorTemplate;
    Handle<UIAbilityDeadTargetSelector> deadTargetSelectorTemplate;
    Handle<UIAbilityInstructions> instructionsTemplate;
    Handle<UIAbilityActorTouchDetector> touchDetectorTemplate;

    Handle<UIAbilityTargetLocator> locator;
    Handle<UIAbilityDeadTargetSelector> deadTargetSelector;
    Handle<UIAbilityInstructions> instructions;
    Handle<UIAbilityActorTouchDetector> touchDetector;
    TargetMarkers selectors;
    // The press of the tap that made the last choice, in real seconds, and where it went down.
    std::optional<std::pair<double, Vector2>> choosingPress;
};

} // namespace glimmets
