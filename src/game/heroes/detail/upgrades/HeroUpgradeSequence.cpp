/*
 * Plays the upgrade celebration from the context handed to Play, which draws the opening state and
 * starts three routines that share the context and the flags. UISequence zooms in, reveals the
 * upgrade and the stats, then offers the back button and waits for it. CharacterSequence publishes
 * animation requests and swaps in the evolved model, while EffectSequence fires the stage's
 * effects. A skip stops the three and starts them anew with immediate set. The owner polls
 * CanRefreshStats and IsDone to learn when to redraw and when to destroy the object.
 */
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/model/AbilityAttributeSets.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/animation/AnimStateID.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/detail/stats/StatIncrease.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_TYPE(HeroUpgradeSequence, Component);

void HeroUpgradeSequence::EffectData::Describe(Type<EffectData>& type)
{
    type.Field("Delay", &HeroUpgradeSequence::EffectData::Delay);
    type.Field("HeroEffectID", &HeroUpgradeSequence::EffectData::HeroEffectID);
    type.Field("SkipInImmediateMode", &HeroUpgradeSequence::EffectData::SkipInImmediateMode);
}

void HeroUpgradeSequence::StatUI::Describe(Type<StatUI>& type)
{
    type.Field("Name", &HeroUpgradeSequence::StatUI::Name);
    type.Field("Modifier", &HeroUpgradeSequence::StatUI::Modifier);
    type.Field("CountUpAnimator", &HeroUpgradeSequence::StatUI::CountUpAnimator);
}

void HeroUpgradeSequence::Describe(Type<HeroUpgradeSequence>& type)
{
    type.Field("zoomAnimator", &HeroUpgradeSequence::zoomAnimator);
    type.Field("backButtonRoot", &HeroUpgradeSequence::backButtonRoot);
    type.Field("colorCollection", &HeroUpgradeSequence::colorCollection);
    type.Field("effects", &HeroUpgradeSequence::effects);
    type.Field("timerBeforeJumping", &HeroUpgradeSequence::timerBeforeJumping);
    type.Field("timerToEvoSwap", &HeroUpgradeSequence::timerToEvoSwap);
    type.Field("timerBeforeActorIdle", &HeroUpgradeSequence::timerBeforeActorIdle);
    type.Field("timerBeforeStarFX", &HeroUpgradeSequence::timerBeforeStarFX);
    type.Field("timerAfterStarFX", &HeroUpgradeSequence::timerAfterStarFX);
    type.Field("timerToEvoHeader", &HeroUpgradeSequence::timerToEvoHeader);
    type.Field("timerToStatAndAbility", &HeroUpgradeSequence::timerToStatAndAbility);
    type.Field("initialWaitDuration", &HeroUpgradeSequence::initialWaitDuration);
    type.Field("countingUpDuration", &HeroUpgradeSequence::countingUpDuration);
    type.Field("entireStatDuration", &HeroUpgradeSequence::entireStatDuration);
    type.Field("timerShowBackButton", &HeroUpgradeSequence::timerShowBackButton);
    // What is optional here depends on the mode. A star-up uses starsAnimator without a null
    // check, and an evolution does the same with evoLevelAnimator and the two level labels, so a
    // prefab must bind those of the mode it is played in. The ability fields are needed when a
    // skill is unlocked, and statsAnimator when there are stat lines to show.
    type.OptionalField("starsGroup", &HeroUpgradeSequence::starsGroup);
    type.OptionalField("evoGroup", &HeroUpgradeSequence::evoGroup);
    type.OptionalField("starsAnimator", &HeroUpgradeSequence::starsAnimator);
    type.OptionalField("evoLevelAnimator", &HeroUpgradeSequence::evoLevelAnimator);
    type.OptionalField("unlockAbilityAnimator", &HeroUpgradeSequence::unlockAbilityAnimator);
    type.OptionalField("statsAnimator", &HeroUpgradeSequence::statsAnimator);
    type.OptionalField("fromLevelText", &HeroUpgradeSequence::fromLevelText);
    type.OptionalField("toLevelText", &HeroUpgradeSequence::toLevelText);
    type.OptionalField("abilityName", &HeroUpgradeSequence::abilityName);
    type.OptionalField("abilityIcon", &HeroUpgradeSequence::abilityIcon);
    type.Field("stats", &HeroUpgradeSequence::stats);
    type.Method("OnSkipRequested", &HeroUpgradeSequence::OnSkipRequested);
    type.Method("OnBackButtonPressed", &HeroUpgradeSequence::OnBackButtonPressed);
}

AnimStateID HeroUpgradeSequence::GetInitialEvoableAnimState(AnimStateID defaultState)
{
    const auto menu = MenuManager::Exists() ? MenuManager::Instance().GetFirst<HeroDetailMenu>() : nullptr;
    return menu && menu->HasPreloadedActor() ? AnimStateID::EvoUp : defaultState;
}

AnimStateID HeroUpgradeSequence::GetSequenceEvoableAnimState(AnimStateID defaultState)
{
    // Exists comes first because hero animations may ask while no celebration is on, and then get
    // their default. A skip counts as looping too, since the lead-in to the loop is what was
    // skipped.
    const bool looping = Exists() && (Instance().skipRequested ||
                                      Instance().animationRequest == HeroAnimationRequestType::EvoUpTransition);
    return looping ? AnimStateID::EvoUp : defaultState;
}

void HeroUpgradeSequence::Play(Context value)
{
    // Stored before anything else, as the drawing below and the three routines read the member.
    context = std::move(value);
    colorCollection->ShowColorType(HeroLookup::BaseElement(*context.actorData));
    context.MainMenu->SetHeroInterractionEnabled(false);
    backButtonRoot->SetActive(false);
    if (starsGroup)
        starsGroup->SetActive(context.mode == Mode::StarUp);
    if (evoGroup)
        evoGroup->SetActive(context.mode == Mode::EvoUp);
    // The animator starts from the stars held before the upgrade; the new one is added by the
    // trigger in RevealUpgrade.
    if (context.mode == Mode::StarUp)
        starsAnimator->SetInteger("Star", context.NumStars);
    else
        DrawEvolution();
    StartAllSequences(false);
}

void HeroUpgradeSequence::DrawEvolution()
{
    // The old level is derived, not passed in: a NewEvoLevel of 3 shows 2 and 3.
    fromLevelText->SetText(std::to_string(context.NewEvoLevel - 1));
    toLevelText->SetText(std::to_string(context.NewEvoLevel));
    if (const auto* skill = context.NewEvoUnlockedSkill)
    {
        ShowTexture(*this, abilityIcon, skill->iconPath);
        abilityName->SetText(LocalizeUtils::GetString(skill->NameKey()));
    }
}

void HeroUpgradeSequence::Update()
{
    // Touches count once 0.2 seconds have been used up, about a dozen frames at 60 per second.
    // Until then they are ignored, though OnSkipRequested can still be called directly.
    if (timerBeforeSkipAccepted > 0)
        timerBeforeSkipAccepted -= Time::DeltaTime();
    else if (Input::TouchCount() > 0)
        OnSkipRequested();
}

void HeroUpgradeSequence::OnSkipRequested()
{
    // Update calls this in each frame that has a touch, so the flag lets the first call through
    // and drops the rest. Without it the routines would restart over and over. UISequence sets the
    // same flag once the back button is up, so a touch there cannot restart the show either.
    if (!std::exchange(skipRequested, true))
        StartAllSequences(true);
}

void HeroUpgradeSequence::OnDestroyDerived()
{
    AssetsRegistrar::UnloadBucket(this);
}

void HeroUpgradeSequence::StartAllSequences(bool withoutWaits)
{
    // Set before the routines start, since they choose between waiting and not waiting by it. The
    // old routines are stopped first, or their remaining steps would run alongside the new ones,
    // and the stage is cleared because EffectSequence begins again from its first effect.
    immediate = withoutWaits;
    StopAllRoutines();
    PortalStage::Instance().TurnOffEffects();
    StartRoutine(UISequence());
    StartRoutine(CharacterSequence());
    StartRoutine(EffectSequence());
}

// The flag is read when the pause begins. A pause already running is not shortened by a skip; it
// ends because StartAllSequences stops its routine.
Routine HeroUpgradeSequence::Pause(float seconds) const
{
    if (!immediate)
        co_await Seconds(seconds);
}

Routine HeroUpgradeSequence::UISequence()
{
    if (!immediate)
        co_await NextFrame();
    context.MainMenu->Zoom(true);
    if (!immediate)
        co_await context.MainMenu->WaitForZoomCompletion(true);
    // One parameter asks for the zoom, the other is polled to learn that it has happened. This
    // class never sets the second, so it has to come from the animator's side.
    zoomAnimator->SetBool(activeParamName, true);
    if (!immediate)
        co_await Until([this] { return zoomAnimator->GetBool(zoomInternalParamName); });

    co_await RevealUpgrade();
    co_await RevealStats();
    if (context.mode == Mode::EvoUp && context.NewEvoUnlockedSkill)
        unlockAbilityAnimator->SetTrigger(upgradeTriggerName);
    co_await Pause(timerShowBackButton);

    SetActiveAnimated(backButtonRoot, true);
    // From here on a touch no longer skips. Setting canRefreshStats lets the waiting panel reload
    // and redraw the hero, and turns the back key from skipping to closing.
    skipRequested = true;
    canRefreshStats = true;
    // The press is remembered in a flag, so one made while an evolved model still waits to be
    // swapped in takes effect after CharacterSequence has swapped it. Leaving earlier would zoom
    // out on the old model.
    co_await Until([this] { return backButtonPressed && !context.MainMenu->HasPreloadedActor(); });
    co_await Leave();
}

Routine HeroUpgradeSequence::RevealUpgrade()
{
    if (context.mode == Mode::StarUp)
    {
        co_await Pause(timerBeforeStarFX);
        starsAnimator->SetTrigger(upgradeParamTriggerName);
        co_await Pause(timerAfterStarFX);
    }
    else
    {
        co_await Pause(timerToEvoHeader);
        evoLevelAnimator->SetTrigger(upgradeTriggerName);
        co_await Pause(timerToStatAndAbility);
    }
}

Routine HeroUpgradeSequence::RevealStats()
{
    // Lines beyond the rows of the prefab are dropped: five increases with four rows show the
    // first four.
    const size_t count = std::min(context.StatIncreases.size(), stats.size());
    // With nothing to show, the animator is left alone and the closing pause is skipped as well.
    if (count == 0)
        co_return;
    for (size_t line = 0; line < count; ++line)
    {
        const StatIncrease& increase = context.StatIncreases[line];
        stats[line].Name->SetText(increase.Name);
        stats[line].CountUpAnimator->SetValues(increase.From, increase.To, "{0:N}", initialWaitDuration,
                                               countingUpDuration);
        stats[line].Modifier->SetText(increase.ModifierString());
    }
    statsAnimator->SetBool(activeParamName, true);
    // Counting starts at 1 because the first line comes with the Active flag. Three lines set the
    // parameter to 1 and then 2, with entireStatDuration before each step.
    for (size_t line = 1; line < count; ++line)
    {
        co_await Pause(entireStatDuration);
        statsAnimator->SetInteger(statsCountParamName, int(line));
    }
    // An evolution goes straight on to the ability trigger in UISequence, so it has no pause here.
    if (context.mode == Mode::StarUp)
        co_await Pause(entireStatDuration);
}

// Undoes the opening in reverse: the widgets zoom out, then the menu, and then the hero can be
// handled again. These waits hold even after a skip.
Routine HeroUpgradeSequence::Leave()
{
    SetActiveAnimated(backButtonRoot, false);
    zoomAnimator->SetBool(activeParamName, false);
    co_await Until([this] { return !zoomAnimator->GetBool(zoomInternalParamName); });
    context.MainMenu->Zoom(false);
    co_await context.MainMenu->WaitForZoomCompletion(false);
    context.MainMenu->SetHeroInterractionEnabled(true);
    // The panel destroys this object once it sees the flag, so no wait may come between here and
    // the end of the routine, or the effects might stay on.
    isDone = true;
    PortalStage::Instance().TurnOffEffects();
}

Routine HeroUpgradeSequence::CharacterSequence()
{
    using Request = HeroAnimationRequestType;
    co_await Pause(timerBeforeJumping);
    animationRequest = context.mode == Mode::StarUp ? Request::StarUp : Request::EvoUp;
    if (context.mode == Mode::EvoUp)
    {
        co_await Pause(timerToEvoSwap);
        // Requested before the swap, so that the new model, asking GetSequenceEvoableAnimState for
        // its state, begins in the loop.
        animationRequest = Request::EvoUpTransition;
        // An early skip would otherwise swap in a hero without a model.
        co_await Until([this] { return !context.MainMenu->IsPreloadingActor(); });
        // The flag outlives a restart. A skip after the swap runs this routine again from the top,
        // and must not swap a second time.
        if (!std::exchange(switcherooHappened, true))
            context.MainMenu->SwapToPreloadedActor();
    }
    co_await Pause(timerBeforeActorIdle);
    animationRequest = Request::Idle;
}

Routine HeroUpgradeSequence::EffectSequence()
{
    for (const EffectData& effect : effects)
    {
        // Delays add up, each counting from the effect before: 1 and 0.5 play at 1 and 1.5
        // seconds. After a skip the effects play without delays, minus those marked to be left
        // out.
        co_await Pause(effect.Delay);
        if (!immediate || !effect.SkipInImmediateMode)
            PortalStage::Instance().PlayEffect(effect.HeroEffectID);
    }
}

} // namespace glimmets
