// One hero in full: its model on the portal stage, its stats beside it, and a tab for each way to improve it. The stats
// are read from an actor without a model, which the tabs rebuild after every change.
#pragma once

#include "game/assets/AssetsRegistrar.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Animator;
} // namespace engine

namespace glimmets
{

class Actor;
class ActorData;
class HeroDetailMenuTab;
class HeroDetailTabPanelBase;
class PortalHeroVisualization;
class UIColorWidgetCollection;

class HeroDetailMenu : public MenuBase
{
public:
    using PanelType = HeroStatsPanel::PanelType;

    struct Context : MenuContextData
    {
        explicit Context(const std::string& heroTag, PanelType tab = PanelType::Undefined);
        explicit Context(const ActorData& hero, PanelType tab = PanelType::Undefined);

        /// The first tab of this type is shown, or else the first of all.
        PanelType Tab;
        const ActorData* actorData;
        std::string ActorTag;
        /// False when the hero stands on the stage already.
        bool PlayHeroIntro = true;
        /// The tab last shown. Two tabs may share a view of the stats, so `Tab` alone would bring the player back to
        /// the first of them.
        std::optional<size_t> shownTab;
    };

    static void Describe(Type<HeroDetailMenu>& type);

    static void Open(const std::string& heroTag, PanelType tab = PanelType::Undefined);

    Routine OnPrepare(MenuContext menuContext, Callback doAbort) override;
    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;
    void OnNavigationBack() override;
    void OnPutAway() override;
    void OnBroughtBack() override;
    float GetSecondsUntilTokenClean() const override { return -1; }

    void ShowTab(PanelType panelType);
    void ShowTab(size_t index);
    void LoadTab(size_t index);

    void Zoom(bool zoom);
    void ZoomStats(bool zoom);
    void ZoomGear(bool zoom);
    void OnZoomToggled() { Zoom(!isZoomedIn); }
    void SetZoomButtonVisible(bool visible) const { zoomButtonGroup->SetActive(visible); }
    void SetHeroInterractionEnabled(bool interactive) const;
    Routine WaitForZoomCompletion(bool state);
    bool HasReachedZoomState(bool state, const char* paramName) const;
    /// The stage has no view of its own for a gear slot, so this is only remembered.
    void InspectSlot(int slot) { baseSlotState = slot; }

    Handle<Actor> DataOnlyActor() const { return dataOnlyActor; }
    void ReloadActorData();
    void KillDataActor();

    // An evolution loads the new model early, and swaps it in while the hero is in the air.
    void PreloadNewActorModel();
    bool HasPreloadedActor() const { return preloadedHeroVisuals != nullptr; }
    bool IsPreloadingActor() const;
    void SwapToPreloadedActor();

    /// A practice battle with this hero alone.
    void GoToDojo();

private:
    static constexpr const char* zoomPublicParamName = "Zoom";
    static constexpr const char* zoomInternalParamName = "#IsZoomedIn";

    struct TabEntry
    {
        static void Describe(Type<TabEntry>& type);

        PanelType panelType = PanelType::Undefined;
        Handle<HeroDetailTabPanelBase> content;
        Handle<HeroDetailMenuTab> tab;
    };

    void OnDestroy() override;
    size_t TabOfType(PanelType panelType) const;
    // The tab that the context was last left on, when it still is of the context's type.
    std::optional<size_t> KeptTab() const;
    Routine PlayIntroWhenLoaded();
    Routine ReturnToStage();
    void ApplyZoomStates() const;
    void SetZoomAnimators(bool zoom) const;
    void MarkChosenTab(size_t index);

    Handle<UIColorWidgetCollection> colorWidgets;
    Handle<HeroStatsPanel> heroStatPanelPrefab;
    Handle<Transform> subPanelsLocator;
    Handle<SceneObject> zoomButtonGroup;
    std::vector<Handle<Animator>> zoomables;
    std::vector<TabEntry> tabs;
    float timerBeforeIntroHero = 0.8f;

    std::shared_ptr<Context> context;
    Handle<Actor> dataOnlyActor;
    RunningRoutine restaging;
    /// One for each tab, made when first needed.
    std::vector<Handle<HeroDetailTabPanelBase>> panels;
    Handle<HeroStatsPanel> statsPanel;
    std::shared_ptr<PortalHeroVisualization> preloadedHeroVisuals;
    RunningRoutine preloading;
    bool isZoomedIn = false;
    bool isStatPanelZoomedIn = false;
    int baseSlotState = 0;
    bool dontResetPortalOnHide = false;
};

} // namespace glimmets
