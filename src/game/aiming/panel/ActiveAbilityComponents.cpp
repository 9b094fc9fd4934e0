/*
 * Manages the markers and helper objects shown while an ability's target is being chosen.
 * BuildSelectors or SetSelectors puts up the markers, SelectorOf finds one by its actor, and the
 * choosing tap is remembered so that a second tap can be recognised. HideAll only switches the
 * helpers off, while Clean destroys the markers, locator and dead target selector and forgets the
 * tap.
 */
#include "game/aiming/panel/ActiveAbilityComponents.h"

#include "engine/widgets/touch/TouchRouter.h"
#include "game/ui/buttons/UIButton.h"

namespace glimmets
{

namespace
{

void DestroyObjectOf(const Handle<Component>& part)
{
    if (!part)
        return;
    // At once, so that a marker lets go of its actor before anything else aims at it.
    part->GetObject().SetActive(false);
    Destroy(part->GetObject());
}

} // namespace

REGISTER_TYPE(ActiveAbilityComponents, Component);

void ActiveAbilityComponents::Describe(Type<ActiveAbilityComponents>& type)
{
    // The fields are bound to the templates, not to the live objects, which have members of their
    // own.
    type.Field("locator", &ActiveAbilityComponents::locatorTemplate);
    type.Field("selector", &ActiveAbilityComponents::selectorTemplate);
    type.Field("deadTargetSelector", &ActiveAbilityComponents::deadTargetSelectorTemplate);
    type.Field("instructions", &ActiveAbilityComponents::instructionsTemplate);
    type.Field("touchDetector", &ActiveAbilityComponents::touchDetectorTemplate);
}

Handle<UIAbilityTargetSelectorBase> ActiveAbilityComponents::SelectorOf(const Handle<Actor>& actor) const
{
    const auto found =
        std::ranges::find_if(selectors, [&](const auto& marker) { return marker->TargetActor() == actor; });
    return found == selectors.end() ? nullptr : *found;
}

void ActiveAbilityComponents::BuildSelectors(const ActorList& targets, const Handle<Actor>& targeting)
{
    // The old markers go first, so that they have let go of their actors before new ones are made
    // for perhaps the same targets.
    SetSelectors({});
    for (const Handle<Actor>& target : targets)
    {
        const Handle<UIAbilityTargetSelector> marker = Instantiate(selectorTemplate, GetTransform());
        marker->Initialize(target, targeting);
        selectors.emplace_back(marker);
    }
}

void ActiveAbilityComponents::SetSelectors(TargetMarkers markers)
{
    for (const auto& old : selectors)
        if (std::ranges::find(markers, old) == markers.end())
            DestroyObjectOf(old);
    selectors = std::move(markers);
}

void ActiveAbilityComponents::NoteChoosingTap()
{
    const RoutedTouch& touch = TouchRouter::Current();
    // Taking the total movement off gives the place where the finger went down: at (110, 50) after
    // moving (10, 0), that is (100, 50). IsSecondTapOfChoice does the same, so two presses are
    // compared and not two releases.
    choosingPress.emplace(touch.pressedAt, touch.position - touch.totalDelta);
}

bool ActiveAbilityComponents::IsSecondTapOfChoice() const
{
    const RoutedTouch& touch = TouchRouter::Current();
    // With no tap noted, or after Clean, the answer is false.
    return choosingPress && UIButton::IsDoubleTap(choosingPress->first, choosingPress->second, touch.pressedAt,
                                                  touch.position - touch.totalDelta);
}

void ActiveAbilityComponents::HideAll()
{
    for (const Handle<Component>& part :
         std::initializer_list<Handle<Component>>{deadTargetSelector, locator, instructions, touchDetector})
        if (part)
            part->GetObject().SetActive(false);
}

void ActiveAbilityComponents::Clean()
{
    SetSelectors({});
    choosingPress.reset();
    // Exchange empties the member before its object is destroyed, so it is not left pointing at a
    // dying one, and a repeated Clean finds nothing to do.
    DestroyObjectOf(std::exchange(locator, nullptr));
    DestroyObjectOf(std::exchange(deadTargetSelector, nullptr));
}

} // namespace glimmets
