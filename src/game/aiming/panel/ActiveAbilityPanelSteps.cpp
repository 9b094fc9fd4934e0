/*
 * Turns an ability's targeting data into a sequence of steps and carries out each one: placing a
 * point, choosing actors or portraits, or confirming. Steps share the widgets in components, and
 * the selection steps keep their state in its markers, so a choice can outlast the step that made
 * it. Control leaves a step through Next or Previous, which makes the panel hide it and show its
 * neighbour. AddToPayload is called after the steps have been hidden, so what it reads must
 * survive Hide.
 */
#include "game/aiming/panel/ActiveAbilityPanelSteps.h"

#include "engine/core/Strings.h"
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/actors/ActorUtils.h"
#include "game/aiming/launch/InputHandler.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/foundation/LocalizeUtils.h"

namespace glimmets
{

namespace ActiveAbilityPanelStep
{

namespace
{

using TouchMode = UIAbilityActorTouchDetector::Mode;

// Show asks the subclass for its text, so a subclass must set whatever InstructionText reads
// before it calls this Show.
class ActiveAbilityPanelInstructionStep : public ActiveAbilityPanelStepBase
{
public:
    using ActiveAbilityPanelStepBase::ActiveAbilityPanelStepBase;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelStepBase::Show(fromPreviousStep, stepContext);
        components->Instructions().SetInstructionsText(InstructionText());
    }

protected:
    virtual std::string InstructionText() const = 0;
};

// Places a point on the floor.
class ActiveAbilityPanelLocatorStep : public ActiveAbilityPanelInstructionStep
{
public:
    using ActiveAbilityPanelInstructionStep::ActiveAbilityPanelInstructionStep;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelInstructionStep::Show(fromPreviousStep, stepContext);
        locator = components->Locator();
        const Callback onPlaced{this, &ActiveAbilityPanelLocatorStep::Next};
        // Only a return to a step that keeps its aim resumes the earlier aim. Arriving from the
        // step before always starts a new one at the locator.
        if (fromPreviousStep || !KeepsAim())
            locator->Initialize(onPlaced, User());
        else
            locator->Resume(onPlaced);
    }
    // Needs an earlier Show, which is where locator is filled in.
    void Hide() override { locator->Shutdown(); }
    void AddToPayload(ActiveAbilityInitiatedPayload& payload) const override
    {
        // Read after Shutdown, so the locator has to keep its location when it is shut down.
        payload.targetPosition = locator->Location();
    }

private:
    virtual bool KeepsAim() const { return true; }

    Handle<UIAbilityTargetLocator> locator;
};

class ActiveAbilityPanelAOELocatorStep : public ActiveAbilityPanelLocatorStep
{
    using ActiveAbilityPanelLocatorStep::ActiveAbilityPanelLocatorStep;
    std::string InstructionText() const override { return LocalizeUtils::GetString("TRIGGERINFO_POSITION_RADIUS_01"); }
};

// For an ability that moves its user without striking an area.
class ActiveAbilityFullScreenPanelLocatorStep : public ActiveAbilityPanelLocatorStep
{
    using ActiveAbilityPanelLocatorStep::ActiveAbilityPanelLocatorStep;
    std::string InstructionText() const override { return LocalizeUtils::GetString("TRIGGERINFO_POSITION_RETICLE_01"); }
};

class ActiveAbilityPanelDeadSpawnLocationStep : public ActiveAbilityPanelLocatorStep
{
    using ActiveAbilityPanelLocatorStep::ActiveAbilityPanelLocatorStep;
    std::string InstructionText() const override
    {
        return LocalizeUtils::GetString("TRIGGERINFO_POSITION_SPAWN_TARGET");
    }
    // Coming back from the confirmation therefore places the spawn point afresh.
    bool KeepsAim() const override { return false; }
};

// A numbered choice among the panel's markers, which moves on once enough are chosen.
class ActiveAbilityPanelSelectionStep : public ActiveAbilityPanelInstructionStep
{
public:
    using ActiveAbilityPanelInstructionStep::ActiveAbilityPanelInstructionStep;

    // Remembered, because a portrait forgets that it was selected when its row is hidden.
    void Hide() override
    {
        // Emptied first because a step can be hidden more than once, as when the player goes back
        // and chooses again.
        chosen.clear();
        for (const auto& marker : components->Selectors())
            if (marker->IsSelected())
                chosen.push_back(marker->TargetActor());
    }
    void AddToPayload(ActiveAbilityInitiatedPayload& payload) const override { payload.selectedTargets = chosen; }

protected:
    void NeedUpTo(size_t candidates)
    {
        // Never asks for more than there are. With 5 candidates and maxTargets 3 it needs 3; with
        // 2 candidates it needs 2; without a limit it needs all 5.
        numNeeded = static_cast<int>(candidates);
        if (!Targeting().AreTargetsUnlimited())
            numNeeded = std::min(numNeeded, Targeting().maxTargets);
    }

    // Takes back a chosen marker or chooses a free one. When 2 are needed, the first tap gives
    // number 1 and the step stays; the second gives number 2, hides the unchosen markers and moves
    // on.
    void Toggle(UIAbilityTargetSelectorBase& marker)
    {
        if (marker.IsSelected())
        {
            if (!components->IsSecondTapOfChoice())
                Remove(marker);
            return;
        }
        // Reached when the player has come back to a full choice. One must be taken back before
        // another can be made.
        if (NumSelected() >= numNeeded)
            return;
        Add(marker);
        // Noted before moving on, because the second tap of a double tap may land in the
        // confirmation step, which makes the same check.
        components->NoteChoosingTap();
        if (NumSelected() < numNeeded)
            return;
        for (const auto& other : components->Selectors())
            if (!other->IsSelected())
                other->Hide();
        Next();
    }

    // A single choice passes 0 and gets the check mark. Otherwise the count is taken before this
    // marker is selected, so with two chosen it becomes number 3.
    void Add(UIAbilityTargetSelectorBase& marker) { marker.Select(numNeeded == 1 ? 0 : NumSelected() + 1); }

    int numNeeded = 0;

private:
    int NumSelected() const
    {
        // Counted from the markers each time, since a marker also drops its selection by itself
        // when it is disabled.
        return static_cast<int>(
            std::ranges::count_if(components->Selectors(), &UIAbilityTargetSelectorBase::IsSelected));
    }

    // Closes the gap in the numbering. Taking back 2 out of 1, 2 and 3 leaves 1 alone and turns 3
    // into 2. This relies on Deselect leaving the marker's own number as it was.
    void Remove(UIAbilityTargetSelectorBase& marker)
    {
        marker.Deselect();
        for (const auto& other : components->Selectors())
        {
            // With one choice fewer there is room again, so the markers hidden when the choice was
            // complete are offered once more.
            if (!other->IsSelected())
                other->Unhide();
            else if (other->Number() > marker.Number())
                other->DecrementNumber();
        }
    }

    ActorList chosen;
};

// Chooses among one side's living by touching them. When there is nothing to choose it takes them all.
class ActiveAbilityPanelActorSelectionStep : public ActiveAbilityPanelSelectionStep
{
public:
    using ActiveAbilityPanelSelectionStep::ActiveAbilityPanelSelectionStep;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        // Built only on the way forward. On the way back the existing markers still hold the
        // player's choices.
        if (fromPreviousStep)
            components->BuildSelectors(GetPossibleTargets(), User());
        // Must precede the base Show, whose instruction text depends on numNeeded.
        NeedUpTo(components->Selectors().size());
        ActiveAbilityPanelSelectionStep::Show(fromPreviousStep, stepContext);
        // With 2 living candidates and maxTargets 3, both are needed, so both are chosen without a
        // touch. This is skipped on the way back, where it would send the player straight on to
        // the confirmation again.
        if (fromPreviousStep && numNeeded == std::ssize(components->Selectors()))
        {
            for (const auto& marker : components->Selectors())
                Add(*marker);
            return Next();
        }
        UIAbilityActorTouchDetector& detector = components->TouchDetector();
        detector.mode = Side();
        detector.onSelect = {this, &ActiveAbilityPanelActorSelectionStep::OnActorTouched};
        // Coming back because a chosen actor was touched, this takes that choice out. In the other
        // cases the context holds no actor and nothing is toggled.
        OnActorTouched(stepContext.TargetedActor);
    }

    void Hide() override
    {
        ActiveAbilityPanelSelectionStep::Hide();
        // The confirmation step sets only onSelect and relies on this mode. It is set here as well
        // because Show returns before setting it when all candidates are taken.
        components->TouchDetector().mode = Side();
        components->TouchDetector().onSelect = nullptr;
    }

protected:
    std::string CountedInstruction(std::string_view keyForOne, std::string_view keyForMany) const
    {
        // The count goes into the text only for the plural key; a need of 0 also uses that one.
        return numNeeded == 1 ? LocalizeUtils::GetString(keyForOne) : LocalizeUtils::GetString(keyForMany, numNeeded);
    }

private:
    virtual TouchMode Side() const = 0;

    ActorList GetPossibleTargets() const
    {
        const ArenaTeamData& teams = GameStateManager::Arena().teamData;
        // Ally means the player's team and Enemy the enemy team, whichever side the user is on.
        ActorList targets =
            (Side() == TouchMode::Ally ? teams.PlayerTeam() : teams.EnemyTeam())->GetAliveMemberActors();
        // Does nothing when the user is not in the list, as with a list of opponents.
        if (!Targeting().canTargetSelf)
            std::erase(targets, User());
        return targets;
    }

    void OnActorTouched(const Handle<Actor>& actor)
    {
        // Actors without a marker are ignored, such as the user when it may not target itself.
        if (const auto marker = components->SelectorOf(actor))
            Toggle(*marker);
    }
};

class ActiveAbilityPanelEnemySelectionStep : public ActiveAbilityPanelActorSelectionStep
{
    using ActiveAbilityPanelActorSelectionStep::ActiveAbilityPanelActorSelectionStep;
    TouchMode Side() const override { return TouchMode::Enemy; }
    std::string InstructionText() const override
    {
        return CountedInstruction("TRIGGERINFO_TARGET_ENEMY_1", "TRIGGERINFO_TARGET_ENEMYCOUNT_FMT");
    }
};

class ActiveAbilityPanelAllySelectionStep : public ActiveAbilityPanelActorSelectionStep
{
    using ActiveAbilityPanelActorSelectionStep::ActiveAbilityPanelActorSelectionStep;
    TouchMode Side() const override { return TouchMode::Ally; }
    std::string InstructionText() const override
    {
        return CountedInstruction("TRIGGERINFO_TARGET_ALLY_1", "TRIGGERINFO_TARGET_ALLYCOUNT_FMT");
    }
};

// Chooses among the fallen of the user's own team.
class ActiveAbilityPanelPortraitSelectionStep : public ActiveAbilityPanelSelectionStep
{
    using ActiveAbilityPanelSelectionStep::ActiveAbilityPanelSelectionStep;

    // Starts over in both directions: initializing the row deselects its portraits, so coming back
    // from the spawn location means choosing again.
    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelSelectionStep::Show(fromPreviousStep, stepContext);
        ActorList fallen = ActorUtils::GetDeadActorsByCategory(ActorCategory::Hero);
        std::erase_if(fallen, [this](const Handle<Actor>& hero) { return !ActorUtils::IsActorAnAllyOf(User(), hero); });
        NeedUpTo(fallen.size());
        UIAbilityDeadTargetSelector& row = components->DeadTargetSelector();
        row.Initialize({this, &ActiveAbilityPanelPortraitSelectionStep::Toggle}, fallen, User());
        // Puts the portraits in the shared marker list, which is what Toggle and Hide go through.
        // It follows Initialize, which settles how many portraits there are.
        components->SetSelectors(row.Selectors());
    }
    std::string InstructionText() const override { return LocalizeUtils::GetString("TRIGGERINFO_TARGET_ACTOR"); }
};

// There is nothing to choose, so it passes through in either direction.
class ActiveAbilityPanelFullscreenStep : public ActiveAbilityPanelStepBase
{
    using ActiveAbilityPanelStepBase::ActiveAbilityPanelStepBase;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelStepBase::Show(fromPreviousStep, stepContext);
        // As this is the first step of its sequence, going back from the confirmation cancels the
        // ability.
        fromPreviousStep ? Next() : Previous();
    }
};

class ActiveAbilityPanelDoneStep : public ActiveAbilityPanelStepBase
{
public:
    using ActiveAbilityPanelStepBase::ActiveAbilityPanelStepBase;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelStepBase::Show(fromPreviousStep, stepContext);
        // This is the last step of its sequence, so the button's Next starts the ability.
        components->Instructions().SetGoButton({this, &ActiveAbilityPanelDoneStep::Next});
    }
};

// Touching the arena takes the aim up again.
class ActiveAbilityPanelLocatorDoneStep : public ActiveAbilityPanelDoneStep
{
    using ActiveAbilityPanelDoneStep::ActiveAbilityPanelDoneStep;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelDoneStep::Show(fromPreviousStep, stepContext);
        // Previous brings back the locator step with fromPreviousStep false, so the earlier aim is
        // resumed.
        InputHandler::Instance().OnPressEvent += {this, &ActiveAbilityPanelLocatorDoneStep::Previous};
    }
    // Without this a press made while aiming would still step the panel back.
    void Hide() override { InputHandler::Instance().OnPressEvent.RemoveAll(this); }
};

// Touching a chosen actor takes that choice back.
class ActiveAbilityPanelActorSelectionDoneStep : public ActiveAbilityPanelDoneStep
{
    using ActiveAbilityPanelDoneStep::ActiveAbilityPanelDoneStep;

    void Show(bool fromPreviousStep, const StepContext& stepContext) override
    {
        ActiveAbilityPanelDoneStep::Show(fromPreviousStep, stepContext);
        components->TouchDetector().onSelect = {this, &ActiveAbilityPanelActorSelectionDoneStep::OnActorTouched};
    }
    void Hide() override { components->TouchDetector().onSelect = nullptr; }

    void OnActorTouched(const Handle<Actor>& actor)
    {
        // Handing the actor back in the context lets the selection step's Show do the removal and
        // renumbering. Unchosen actors and the second tap of the choosing double tap have no
        // effect.
        if (const auto marker = components->SelectorOf(actor);
            marker && marker->IsSelected() && !components->IsSecondTapOfChoice())
            doPrevious({actor});
    }
};

template <class... Kinds>
Steps Sequence(const Surroundings& surroundings)
{
    // Makes the steps in the order of the type arguments, each with its own copy of the
    // surroundings.
    return {std::make_shared<Kinds>(surroundings)...};
}

} // namespace

void ActiveAbilityPanelStepBase::Show(bool, const StepContext&)
{
    // The element is looked up only when there is a hero tag.
    const std::string element = heroTag.empty() ? "" : Strings::ToLower(ActorUtils::GetHeroElement(heroTag));
    components->Instructions().ShowAbility(*abilityData, element, onClose);
}

const AbilityTargetingData& ActiveAbilityPanelStepBase::Targeting() const
{
    return abilityData->AbilityXml().TargetingData();
}

const Handle<Actor>& ActiveAbilityPanelStepBase::User() const
{
    return abilityData->MyActor();
}

Steps BuildSteps(const Surroundings& surroundings)
{
    using enum AbilityTargetingData::TargetTypes;
    const AbilityTargetingData& targeting = surroundings.abilityData->AbilityXml().TargetingData();
    // The order of the tests decides overlaps. An area ability that also moves its user gets the
    // area step, and a SpecificEnemy ability that moves its user places a point instead of
    // choosing an enemy.
    if (targeting.targetType == AOE)
        return Sequence<ActiveAbilityPanelAOELocatorStep, ActiveAbilityPanelLocatorDoneStep>(surroundings);
    if (targeting.doesAttackerMove)
        return Sequence<ActiveAbilityFullScreenPanelLocatorStep, ActiveAbilityPanelLocatorDoneStep>(surroundings);
    if (targeting.targetType == SpecificEnemy)
        return Sequence<ActiveAbilityPanelEnemySelectionStep, ActiveAbilityPanelActorSelectionDoneStep>(surroundings);
    if (targeting.targetType == SpecificAlly)
        return Sequence<ActiveAbilityPanelAllySelectionStep, ActiveAbilityPanelActorSelectionDoneStep>(surroundings);
    if (targeting.targetType == FullScreen)
        return Sequence<ActiveAbilityPanelFullscreenStep, ActiveAbilityPanelDoneStep>(surroundings);
    // Any target type not handled above ends up here: choose the fallen, place the spawn point,
    // confirm.
    return Sequence<ActiveAbilityPanelPortraitSelectionStep, ActiveAbilityPanelDeadSpawnLocationStep,
                    ActiveAbilityPanelDoneStep>(surroundings);
}

} // namespace ActiveAbilityPanelStep

} // namespace glimmets
