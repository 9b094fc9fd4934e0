// The markers by which the player picks an ability's targets: over actors in the arena, or as portraits of the fallen.
#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/core/Actor.h"

namespace glimmets
{

// Gives arena markers and portraits one common base, so that selection code can treat both alike
// through TargetMarkers. The base holds the selection state and number, and the derived types add
// where a marker is shown and how it is set up. Initialize has to come before Select, because it
// supplies the actors that the targeting events name.
class ActorPortraitBase;

// While it is selected its actor counts as targeted.
class UIAbilityTargetSelectorBase : public Component
{
public:
    enum class State
    {
        Available,
        Selected
    };

    static void Describe(Type<UIAbilityTargetSelectorBase>& type);

    using Component::Select;
    // 0 shows a check mark in place of a number.
    void Select(int choiceNumber);
    void Deselect();
    // Meant for a choice numbered above the one taken back, so the result stays at 1 or more and
    // never becomes the 0 of a check mark.
    void DecrementNumber() { ShowNumber(number - 1); }
    void Hide();
    // Brings back only the available look, so it suits unselected markers.
    void Unhide() { available->SetActive(true); }

    const Handle<Actor>& TargetActor() const { return targetActor; }
    // Keeps the last number after Deselect, so it counts as a choice only while IsSelected is
    // true.
    int Number() const { return number; }
    bool IsSelected() const { return selectionState == State::Selected; }

protected:
    void BaseInitialize(const Handle<Actor>& targeted, const Handle<Actor>& targeting);

private:
    // A marker that is switched off while selected would otherwise leave its actor targeted.
    void OnDisable() override { ReleaseTarget(); }
    void ReleaseTarget();
    void ShowNumber(int value);

    Handle<SceneObject> available;
    Handle<SceneObject> selected;
    Handle<SceneObject> selectedCheck;
    Handle<Label> selectedNumber;
    Handle<Actor> targetActor;
    Handle<Actor> targetingActor;
    int number = 0;
    State selectionState = State::Available;
};

using TargetMarkers = std::vector<Handle<UIAbilityTargetSelectorBase>>;

// Floats over its actor.
class UIAbilityTargetSelector : public UIAbilityTargetSelectorBase
{
public:
    static void Describe(Type<UIAbilityTargetSelector>& type);

    void Initialize(const Handle<Actor>& targeted, const Handle<Actor>& targeting);

private:
    void LateUpdate() override;

    Vector3 widgetOffset;
    // Height of the actor's mesh, as an upward vector.
    Vector3 actorOffset;
};

class UIAbilityDeadTargetPortraitSelector : public UIAbilityTargetSelectorBase
{
public:
    using OnPortraitSelected = Delegate<void(UIAbilityTargetSelectorBase&)>;

    static void Describe(Type<UIAbilityDeadTargetPortraitSelector>& type);

    void Initialize(const OnPortraitSelected& callback, const Handle<Actor>& targeted, const Handle<Actor>& targeting);

private:
    Handle<Button> button;
    Handle<Label> nameLabel;
    Handle<ActorPortraitBase> portrait;
};

// A row with one portrait for each fallen hero.
class UIAbilityDeadTargetSelector : public Component
{
public:
    static void Describe(Type<UIAbilityDeadTargetSelector>& type);

    void Initialize(const UIAbilityDeadTargetPortraitSelector::OnPortraitSelected& callback, const ActorList& targets,
                    const Handle<Actor>& targeting);
    // Builds a new list of base handles to the same portraits, so it has to be fetched again after
    // Initialize changes their number.
    TargetMarkers Selectors() const { return {selectors.begin(), selectors.end()}; }

private:
    using Anchors = std::vector<Handle<Transform>>;

    Handle<Transform> AnchorFor(size_t index, size_t targetCount) const;

    Handle<UIAbilityDeadTargetPortraitSelector> portraitTemplate;
    // Each list needs as many anchors as its name says, since they are looked up by portrait index
    // with a range check.
    Anchors singleTargetLocator;
    Anchors twoTargetLocators;
    Anchors threeTargetLocators;
    // Kept between calls of Initialize, which reuses these portraits and adjusts their number.
    std::vector<Handle<UIAbilityDeadTargetPortraitSelector>> selectors;
};

} // namespace glimmets
