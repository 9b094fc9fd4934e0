/*
 * Keeps each marker's look, its number and the targeted state of its actor in step. Selecting a
 * marker tells its actor that it is targeted, and deselecting, disabling or reusing the marker
 * tells it that this has ended. Arena markers then follow their actor on the HUD, while portraits
 * pass clicks to a callback and are laid out by a row that reuses them between calls.
 */
#include "game/aiming/panel/TargetSelectors.h"

#include "engine/scene/Templates.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/foundation/MathUtil.h"
#include "game/ui/displays/ActorPortrait.h"

namespace glimmets
{

REGISTER_TYPE(UIAbilityTargetSelectorBase, Component);
REGISTER_TYPE(UIAbilityTargetSelector, UIAbilityTargetSelectorBase);
REGISTER_TYPE(UIAbilityDeadTargetPortraitSelector, UIAbilityTargetSelectorBase);
REGISTER_TYPE(UIAbilityDeadTargetSelector, Component);

void UIAbilityTargetSelectorBase::Describe(Type<UIAbilityTargetSelectorBase>& type)
{
    type.Field("available", &UIAbilityTargetSelectorBase::available);
    type.Field("selected", &UIAbilityTargetSelectorBase::selected);
    type.Field("selectedCheck", &UIAbilityTargetSelectorBase::selectedCheck);
    type.Field("selectedNumber", &UIAbilityTargetSelectorBase::selectedNumber);
}

void UIAbilityTargetSelectorBase::BaseInitialize(const Handle<Actor>& targeted, const Handle<Actor>& targeting)
{
    // Done while targetActor is still the old one, so that a reused marker releases the actor it
    // had before.
    Deselect();
    targetActor = targeted;
    targetingActor = targeting;
}

// Expects an unselected marker. Selecting twice would fire ActorTargeted twice, but
// ActorUntargeted only once.
void UIAbilityTargetSelectorBase::Select(int choiceNumber)
{
    selectionState = State::Selected;
    available->SetActive(false);
    selected->SetActive(true);
    selectedCheck->SetActive(choiceNumber == 0);
    selectedNumber->GetObject().SetActive(choiceNumber != 0);
    ShowNumber(choiceNumber);
    ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorTargeted>(targetActor,
                                                                              TargetActorPayload(targetingActor));
}

// Leaves the number alone, because the renumbering of the other markers still compares against it.
void UIAbilityTargetSelectorBase::Deselect()
{
    available->SetActive(true);
    selected->SetActive(false);
    ReleaseTarget();
}

// Changes only what is seen. The selection state stays, and the actor is not told anything.
void UIAbilityTargetSelectorBase::Hide()
{
    available->SetActive(false);
    selected->SetActive(false);
}

void UIAbilityTargetSelectorBase::ReleaseTarget()
{
    // The exchange makes a repeated call silent, as when a marker is deselected and then disabled.
    // An actor that is gone gets no event.
    if (std::exchange(selectionState, State::Available) == State::Selected && targetActor)
        ActorEventManager::Instance().FireDirectEvent<ActorEvents::ActorUntargeted>(targetActor);
}

void UIAbilityTargetSelectorBase::ShowNumber(int value)
{
    number = value;
    selectedNumber->SetText(std::to_string(number));
}

void UIAbilityTargetSelector::Describe(Type<UIAbilityTargetSelector>& type)
{
    type.Field("widgetOffset", &UIAbilityTargetSelector::widgetOffset);
}

void UIAbilityTargetSelector::Initialize(const Handle<Actor>& targeted, const Handle<Actor>& targeting)
{
    BaseInitialize(targeted, targeting);
    // Measured once, so a later change of the mesh height does not move the marker.
    actorOffset = Vector3::up * targeted->Data().Get<AppearanceDataComponent>().MeshHeight();
    GetTransform().SetParent(ArenaEntityManager::Instance().GetTransform(), Keep::Local);
}

void UIAbilityTargetSelector::LateUpdate()
{
    // The offsets are added in world space before the conversion. With a mesh height of 2 and a
    // widgetOffset of 0.5 upwards, the marker sits at the HUD position of a point 2.5 above the
    // actor's origin.
    if (TargetActor())
        GetTransform().SetPosition(
            MathUtil::WorldToHudPos(TargetActor()->GetTransform().Position() + actorOffset + widgetOffset));
}

void UIAbilityDeadTargetPortraitSelector::Describe(Type<UIAbilityDeadTargetPortraitSelector>& type)
{
    type.Field("button", &UIAbilityDeadTargetPortraitSelector::button);
    type.Field("nameLabel", &UIAbilityDeadTargetPortraitSelector::nameLabel);
    type.Field("portrait", &UIAbilityDeadTargetPortraitSelector::portrait);
}

void UIAbilityDeadTargetPortraitSelector::Initialize(const OnPortraitSelected& callback, const Handle<Actor>& targeted,
                                                     const Handle<Actor>& targeting)
{
    BaseInitialize(targeted, targeting);
    // The callback is captured by value, since the reference passed in may not outlive this call.
    button->onClick.Set({this, [this, callback] { callback(*this); }});
    nameLabel->SetText(ActorUtils::GetLocalizedName(targeted->Tag()));
    portrait->ShowHero(targeted->Tag(), targeted->Data().Get<AppearanceDataComponent>().EvoLevel());
}

void UIAbilityDeadTargetSelector::Describe(Type<UIAbilityDeadTargetSelector>& type)
{
    type.Field("portraitTemplate", &UIAbilityDeadTargetSelector::portraitTemplate);
    type.Field("SingleTargetLocator", &UIAbilityDeadTargetSelector::singleTargetLocator);
    type.Field("TwoTargetLocators", &UIAbilityDeadTargetSelector::twoTargetLocators);
    type.Field("ThreeTargetLocators", &UIAbilityDeadTargetSelector::threeTargetLocators);
}

void UIAbilityDeadTargetSelector::Initialize(const UIAbilityDeadTargetPortraitSelector::OnPortraitSelected& callback,
                                             const ActorList& targets, const Handle<Actor>& targeting)
{
    // Drops surplus portraits from the end: going from 3 fallen to 1 destroys the last two. A
    // handle that is already empty is just removed.
    for (; selectors.size() > targets.size(); selectors.pop_back())
        if (selectors.back())
            Destroy(selectors.back()->GetObject());
    selectors.resize(targets.size());
    for (size_t i = 0; i < targets.size(); ++i)
    {
        // Fills the empty handles that resize added, and replaces portraits that have since been
        // destroyed.
        if (!selectors[i])
            selectors[i] = Instantiate(portraitTemplate, GetTransform());
        // Reused portraits are moved too, because the anchor depends on the number of targets as
        // well as the index.
        selectors[i]->GetTransform().SetParent(AnchorFor(i, targets.size()), Keep::Local);
        selectors[i]->GetTransform().ResetLocal();
        selectors[i]->Initialize(callback, targets[i], targeting);
    }
}

Handle<Transform> UIAbilityDeadTargetSelector::AnchorFor(size_t index, size_t targetCount) const
{
    const std::array layouts = {&singleTargetLocator, &twoTargetLocators, &threeTargetLocators};
    // Two targets use layouts[1] with index 0 or 1. Four or more all go directly under the row.
    // The count must be at least 1, which holds because the only caller asks from inside its loop
    // over the targets.
    return targetCount <= layouts.size() ? layouts[targetCount - 1]->at(index) : Handle(GetTransform());
}

} // namespace glimmets
