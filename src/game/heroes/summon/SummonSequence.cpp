/*
 * Stages the arrival of a new hero: it loads the machine, the popup, the stage environment and the
 * hero's assets, plays the machine, reveals the hero and waits for the player's choice.
 * PlaySequence() runs the preload itself and waits for it, so an earlier PreloadAssets() call only
 * shortens that wait. The popup does not report its choice but stores it, and the reveal routine
 * polls it. Once the choice is passed on, all that was loaded is released, and the next run loads
 * again.
 */
#include "game/heroes/summon/SummonSequence.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/portal/PortalHeroVisualization.h"
#include "game/heroes/portal/PortalMachines.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/summon/MachineSequence.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_TYPE(SummonCompletePopup, Component);
REGISTER_TYPE(SummonSequence, MachineSequence);

void SummonCompletePopup::Describe(Type<SummonCompletePopup>& type)
{
    type.Field("heroName", &SummonCompletePopup::heroName);
    type.Method("OnBackPressed", &SummonCompletePopup::OnBackPressed);
    type.Method("OnInspectPressed", &SummonCompletePopup::OnInspectPressed);
}

void SummonCompletePopup::ShowHero(const std::string& heroTag) const
{
    heroName->SetText(ActorUtils::GetLocalizedName(heroTag));
}

void SummonSequence::Describe(Type<SummonSequence>& type)
{
    type.Field("beforeShowHero", &SummonSequence::beforeShowHero);
    type.Field("timerBeforeCompletedPopup", &SummonSequence::timerBeforeCompletedPopup);
    type.Field("originalBase", &SummonSequence::originalBase);
    type.Field("summonCompletePrefab", &SummonSequence::summonCompletePrefab);
}

void SummonSequence::PreloadAssets(const std::string& heroTag)
{
    if (preloader || preloadedHero == heroTag)
        return;
    // Set before the routine starts, so that whatever it runs already finds this hero's values.
    element = HeroLookup::BaseElement(HeroLookup::Definition(heroTag));
    rarity = HeroLookup::Rarity(heroTag);
    preloader = StartRoutine(Preload(heroTag));
}

// The tag is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine SummonSequence::Preload(std::string heroTag)
{
    co_await LoadMachine();
    // A popup left from an earlier preload is used again; FlushPreloadedAssets() clears the
    // handle, so the next preload makes a new one.
    if (!summonCompletePopup)
    {
        co_await NextFrame();
        summonCompletePopup = Instantiate(summonCompletePrefab, MenuManager::Instance().UIRoot()->GetTransform());
        // Stays hidden until the reveal. Enabling it then runs its OnEnable(), which resets the
        // choice to None.
        summonCompletePopup->GetObject().SetActive(false);
    }
    co_await PortalStage::Instance().SetDetailedHeroEnvironment(heroTag);
    // Only its assets: the hero itself is made at the reveal, where it starts with its entrance.
    ActorManager::Instance().PrepareAssetsForActor(this, heroTag, ActorFilterType::UI,
                                                   ActorUtils::GenerateHeroLoadingContext(heroTag));
    // The bucket is keyed by this object, the same key that FlushPreloadedAssets() unloads.
    co_await Until([this] { return !AssetsRegistrar::IsBucketLoading(this); });
    // Set last, so a hero counts as loaded only when every wait above is over.
    preloadedHero = heroTag;
}

void SummonSequence::FlushPreloadedAssets()
{
    // The routine is stopped first; otherwise it could go on loading, or create a popup, after the
    // cleanup below.
    preloader.Stop();
    preloadedHero.clear();
    AssetsRegistrar::UnloadBucket(this);
    DestroyMachine();
    // The member is emptied before the object is destroyed, so OnBackKey() and the next preload
    // see no popup. Without a popup there is nothing to destroy.
    if (const auto popup = std::exchange(summonCompletePopup, nullptr))
        Destroy(popup->GetObject());
}

void SummonSequence::PlaySequence(const std::string& unlockedHeroTag, OnDone onDone)
{
    StartRoutine(ExecuteSequence(unlockedHeroTag, std::move(onDone)));
}

Routine SummonSequence::ExecuteSequence(std::string heroTag, OnDone onDone)
{
    // Back presses go to OnBackKey() from here until GiveBackKey(), the loading time included.
    TakeBackKey({this, &SummonSequence::OnBackKey});
    PreloadAssets(heroTag);
    co_await Until([this] { return !preloader; });

    // Hidden while the machine plays; RevealNewHero() shows it again.
    originalBase->SetActive(false);
    StartMachine();
    co_await Seconds(beforeShowHero);
    co_await RevealNewHero(heroTag);

    StopMachine();
    GiveBackKey();
    // The choice must be read before the flush, which destroys the popup that holds it.
    onDone(summonCompletePopup->RequestedOption());
    FlushPreloadedAssets();
}

Routine SummonSequence::RevealNewHero(std::string heroTag)
{
    PortalStage& stage = PortalStage::Instance();
    // The hero has to be on the stage before its intro can play, so this is awaited first.
    co_await stage.HeroVisualizer->LoadActorVisualization(&stage);
    stage.PlayHeroIntro();
    co_await Seconds(timerBeforeCompletedPopup);

    originalBase->SetActive(true);
    prizeballInstance->GetObject().SetActive(false);
    summonCompletePopup->ShowHero(heroTag);
    SetActiveAnimated(summonCompletePopup->GetObject(), true);
    // Ends on either choice: Inspect from its button, or Exit from OnBackPressed(), which the back
    // key also reaches.
    co_await Until([this] { return summonCompletePopup->RequestedOption() != SummonCompletePopup::Request::None; });
    SetActiveAnimated(summonCompletePopup->GetObject(), false);
}

// A press before the popup is visible does nothing, so the player cannot skip the machine or the
// intro with it.
void SummonSequence::OnBackKey()
{
    if (summonCompletePopup && summonCompletePopup->IsActiveAndEnabled())
        summonCompletePopup->OnBackPressed();
}

} // namespace glimmets
