/*
 * Directs the portal set: it moves the animator between views, swaps the front squad for the
 * detailed hero, and runs the summon and pull sequences. For a detailed hero,
 * SetDetailedHeroEnvironment comes first, as it creates the HeroVisualizer that PlayHeroIntro
 * needs. Pedestals of the detail view load into the bucket of `baseRoot`, apart from the stage's
 * own. Sequences hold a visibility request for as long as they play.
 */
#include "game/heroes/portal/PortalStage.h"

#include "engine/animation/Animator.h"
#include "engine/render/Lighting.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/portal/PortalFrontHeroes.h"
#include "game/heroes/widgets/HeroBaseController.h"
#include "game/heroes/widgets/UIGlimmet.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/UIEffectSpawner.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_TYPE(PortalStage, Component);

void PortalStage::Effect::Describe(Type<Effect>& type)
{
    type.Field("EffectID", &Effect::EffectID);
    type.Field("ObjectToActivate", &Effect::ObjectToActivate);
}

void PortalStage::Describe(Type<PortalStage>& type)
{
    type.Field("mainAnimator", &PortalStage::mainAnimator);
    type.Field("visibilityRoot", &PortalStage::visibilityRoot);
    type.Field("frontHeroes", &PortalStage::frontHeroes);
    type.Field("summonManager", &PortalStage::summonManager);
    type.Field("portalPullSequenceManager", &PortalStage::portalPullSequenceManager);
    type.Field("glimmetModel", &PortalStage::glimmetModel);
    type.Field("baseRoot", &PortalStage::baseRoot);
    type.Field("heroRotator", &PortalStage::heroRotator);
    type.Field("ambientColor", &PortalStage::ambientColor);
    type.Field("mainColorizer", &PortalStage::mainColorizer);
    type.Field("effects", &PortalStage::effects);
}

void PortalStage::AwakeDerived()
{
    // The set leaves the interface, whose scale is not the world's.
    mainAnimator->GetTransform().SetParent(nullptr, Keep::Local);
    // Having no parent and outliving scenes, the set is no longer destroyed along with this
    // component; OnDestroyDerived does it.
    KeepAcrossScenes(mainAnimator->GetObject());
    Lighting::SetAmbient(ambientColor);
    visibility.emplace(Delegate<void(bool)>{this, &PortalStage::SetVisible});
}

void PortalStage::OnDestroyDerived()
{
    AssetsRegistrar::UnloadBucket(this);
    AssetsRegistrar::UnloadBucket(baseRoot);
    if (mainAnimator)
        Destroy(mainAnimator->GetObject());
}

void PortalStage::SetVisible(bool visible)
{
    // Showing wakes the stage's own object, but hiding turns off just `visibilityRoot`, so the
    // component itself stays active.
    if (visible)
        GetObject().SetActive(true);
    visibilityRoot->SetActive(visible);
}

// The list of triggers includes `view` itself, so the resets must come before SetTrigger. They
// keep a request for an earlier view from still being pending. `onDone` runs at once, without
// waiting for the animation.
void PortalStage::GoTo(const char* view, const Callback& onDone)
{
    for (const char* other : {gotoFrontSceneParamName, gotoDoorsCloseUpParamName, gotoHeroDetailsParamName,
                              gotoHeroZoomInParamName, gotoSummonParamName})
        mainAnimator->ResetTrigger(other);
    mainAnimator->SetTrigger(view);
    onDone();
}

void PortalStage::ShowFrontScene(bool showFront, Callback onDone)
{
    Visibility().Update();
    // Stops a ShowFrontSquad still under way, which could otherwise go on placing pedestals after
    // the view has moved to the doors. The callback of the stopped routine is then not called.
    frontSceneRoutine.Stop();
    GoTo(showFront ? gotoFrontSceneParamName : gotoDoorsCloseUpParamName);
    if (showFront)
    {
        frontSceneRoutine = StartRoutine(ShowFrontSquad(std::move(onDone)));
        return;
    }
    frontHeroes->HideSquad();
    onDone();
}

Routine PortalStage::ShowFrontSquad(Callback onDone)
{
    co_await frontHeroes->ShowSquad();
    // Takes away the last hero's colour once the pedestals stand.
    mainColorizer->ShowColorType(neutralColor);
    onDone();
}

void PortalStage::OpenHangarDoorsToDetails(const Callback& onDone)
{
    // ClearDetailHeroAndBase switches the pedestal off but keeps it, so it has to be switched on
    // again here.
    if (const auto base = GetHeroBaseController())
        base->GetObject().SetActive(true);
    GoTo(gotoHeroDetailsParamName, onDone);
}

void PortalStage::CloseHangarDoors(const Callback& onDone)
{
    ClearDetailHeroAndBase();
    GoTo(gotoDoorsCloseUpParamName, onDone);
}

void PortalStage::ClearDetailHeroAndBase()
{
    AllowHeroRotationInputs(false);
    if (const auto base = GetHeroBaseController())
    {
        // The base is closed while its object is still active.
        base->OpenBase(false);
        base->GetObject().SetActive(false);
    }
    // The visualizer stays, without its actor, so the same hero can be shown again without a new
    // one.
    if (HeroVisualizer)
        HeroVisualizer->Clean();
}

Routine PortalStage::SetDetailedHeroEnvironment(std::string actorTag)
{
    const bool hasHero = !actorTag.empty();
    const std::string element = hasHero ? HeroLookup::BaseElement(HeroLookup::Definition(actorTag)) : neutralColor;
    // The same hero skips the reload; an empty tag always goes through it. The tag is noted before
    // the wait below, so a second call for that hero during loading does not start another load.
    if (!hasHero || actorTag != currentHeroEnvironment)
    {
        currentHeroEnvironment = actorTag;
        if (HeroVisualizer)
            HeroVisualizer->Clean();
        HeroVisualizer = std::make_shared<PortalHeroVisualization>(actorTag);
        // Spawn requests its assets again even when the rarity, and with it the pedestal, stays
        // the same, so the emptied bucket is refilled.
        AssetsRegistrar::UnloadBucket(baseRoot);
        // Without a hero the rarity is empty, and Spawn just removes the pedestal.
        co_await detailBase.Spawn(baseRoot, baseRoot, hasHero ? HeroLookup::Rarity(actorTag) : "", element);
    }
    // For the same hero too, since the front scene takes the colours away.
    for (const Effect& effect : effects)
        if (const auto spawner = effect.ObjectToActivate->GetComponent<UIEffectSpawner>())
            spawner->SetColorType(element);
    mainColorizer->ShowColorType(element);
}

void PortalStage::PlayHeroIntro()
{
    // Gives a data-only actor if the hero's look has not loaded yet.
    glimmetModel->SetActor(Require(HeroVisualizer, "hero to show").GetActor());
    glimmetModel->Show(EGlimmetRevealType::REVEAL, true);
    // The front squad sets an ambient colour of its own, so the stage's is put back.
    Lighting::SetAmbient(ambientColor);
}

Handle<Actor> PortalStage::GetActor() const
{
    return glimmetModel->GetActor();
}

Handle<HeroBaseController> PortalStage::GetHeroBaseController() const
{
    // Null without a pedestal, or when its template has no such component; callers check for it.
    return detailBase.Instance() ? detailBase.Instance()->GetComponent<HeroBaseController>() : nullptr;
}

void PortalStage::PlayEffect(const std::string& id)
{
    // An unknown id does nothing, and of two effects with the same id the first is played.
    if (const auto effect = std::ranges::find(effects, id, &Effect::EffectID); effect != effects.end())
        SetActiveAnimated(effect->ObjectToActivate, true);
}

void PortalStage::TurnOffEffects()
{
    for (const Effect& effect : effects)
        effect.ObjectToActivate->SetActive(false);
}

void PortalStage::PlaySummonSequence(const std::string& unlockedHeroTag, const SummonSequence::OnDone& onDone)
{
    IsPlayingSummonSequence = true;
    Visibility().RequestShow(this);
    Visibility().Update();
    // The lambda copies `onDone`, since the reference may not last until the sequence ends.
    // `onDone` runs before the flag and the visibility request are released, so whatever it opens
    // still finds the sequence playing and the stage requested.
    summonManager->PlaySequence(unlockedHeroTag, {this, [this, onDone](SummonCompletePopup::Request request) {
                                                      onDone(request);
                                                      IsPlayingSummonSequence = false;
                                                      Visibility().UnrequestShow(this);
                                                  }});
}

void PortalStage::PlayPortalPullSequence(const Callback& onDone)
{
    // Keeps the same order as PlaySummonSequence: flag and request first, then the sequence, and
    // their release after `onDone`.
    IsPlayingPortalPullSequence = true;
    Visibility().RequestShow(this);
    Visibility().Update();
    portalPullSequenceManager->PlaySequence({this, [this, onDone] {
                                                 onDone();
                                                 IsPlayingPortalPullSequence = false;
                                                 Visibility().UnrequestShow(this);
                                             }});
}

} // namespace glimmets
