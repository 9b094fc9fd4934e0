// The 3D set behind the hub, the portals and a hero's details. It lasts for the whole run, shows while a screen asks
// its broker for it, and moves its camera between the views.
#pragma once

#include "game/heroes/portal/HeroBase.h"
#include "game/heroes/portal/PortalHeroVisualization.h"
#include "game/heroes/summon/SummonSequence.h"
#include "game/ui/global/GlobalUI.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class HeroBaseController;
class PortalFrontHeroes;
class UIColorWidgetCollection;
class UIGlimmet;

class PortalStage : public SingletonBehavior<PortalStage>, public ISelfBrokered, public IPublicAssetsBucket
{
public:
    struct Effect
    {
        static void Describe(Type<Effect>& type);

        std::string EffectID;
        Handle<SceneObject> ObjectToActivate;
    };

    static void Describe(Type<PortalStage>& type);

    PortalStage() { KeepRoutinesWhileInactive(); }

    VisibilityBroker& Visibility() { return Require(visibility, "portal stage"); }
    VisibilityBroker& Broker() override { return Visibility(); }

    // The views.
    void ShowFrontScene(bool showFront, Callback onDone = {});
    void OpenHangarDoorsToDetails(const Callback& onDone = {});
    void OpenHangarDoorsToSummon(const Callback& onDone = {}) { GoTo(gotoSummonParamName, onDone); }
    void CloseHangarDoors(const Callback& onDone = {});
    void GoToDetailsFromSummon(const Callback& onDone = {}) { GoTo(gotoHeroDetailsParamName, onDone); }
    void ZoomOnHero(bool zoomIn) { GoTo(zoomIn ? gotoHeroZoomInParamName : gotoHeroDetailsParamName); }

    // The hero shown in detail.
    /// Readies the pedestal and the colours, and a `HeroVisualizer` that is yet to be loaded. An empty tag is no hero.
    Routine SetDetailedHeroEnvironment(std::string actorTag);
    void PlayHeroIntro();
    void ClearDetailHeroAndBase();
    void AllowHeroRotationInputs(bool use) { heroRotator->SetActive(use); }
    Handle<Actor> GetActor() const;
    /// Empty while there is no pedestal.
    Handle<HeroBaseController> GetHeroBaseController() const;

    /// An unknown id is ignored.
    void PlayEffect(const std::string& id);
    void TurnOffEffects();

    // The presentations. Each keeps the stage in sight until it has called back.
    void PreloadSummonAssets(const std::string& heroTag) { summonManager->PreloadAssets(heroTag); }
    void FlushPreloadedSummonAssets() { summonManager->FlushPreloadedAssets(); }
    void PlaySummonSequence(const std::string& unlockedHeroTag, const SummonSequence::OnDone& onDone);
    void PlayPortalPullSequence(const Callback& onDone);

    std::shared_ptr<PortalHeroVisualization> HeroVisualizer;
    bool IsPlayingSummonSequence = false;
    bool IsPlayingPortalPullSequence = false;

private:
    static constexpr const char* gotoFrontSceneParamName = "Goto_FrontScene";
    static constexpr const char* gotoDoorsCloseUpParamName = "Goto_DoorsCloseUp";
    static constexpr const char* gotoHeroDetailsParamName = "Goto_HeroDetails";
    static constexpr const char* gotoHeroZoomInParamName = "Goto_HeroZoomIn";
    static constexpr const char* gotoSummonParamName = "Goto_Summon";
    static constexpr const char* neutralColor = "none";

    void AwakeDerived() override;
    void OnDestroyDerived() override;
    void Update() override { Visibility().Update(); }

    void SetVisible(bool visible);
    /// Of several views asked for within a frame, the last wins.
    void GoTo(const char* view, const Callback& onDone = {});
    Routine ShowFrontSquad(Callback onDone);

    /// On the root of the set.
    Handle<Animator> mainAnimator;
    Handle<SceneObject> visibilityRoot;
    Handle<PortalFrontHeroes> frontHeroes;
    Handle<SummonSequence> summonManager;
    Handle<PortalPullSequence> portalPullSequenceManager;
    Handle<UIGlimmet> glimmetModel;
    Handle<Transform> baseRoot;
    Handle<SceneObject> heroRotator;
    Color ambientColor = Color::FromBytes(128, 128, 128);
    Handle<UIColorWidgetCollection> mainColorizer;
    std::vector<Effect> effects;

    std::optional<VisibilityBroker> visibility;
    HeroBase detailBase;
    std::string currentHeroEnvironment;
    RunningRoutine frontSceneRoutine;
};

} // namespace glimmets
