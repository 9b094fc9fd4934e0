/*
 * Runs the hero screen from preparation to hiding. OnPrepare waits for the stage, Show builds the
 * stats panel, the data actor and the tabs, and Hide takes back the zoom, the actor, the running
 * routines and any preloaded model. The shared context carries the hero, the tab and whether the
 * stage must be set up again, so a later showing can continue from it. Tabs and panels are matched
 * by index. The visible model belongs to the portal stage, while this menu holds only the one that
 * an evolution preloads.
 */
#include "game/heroes/detail/HeroDetailMenu.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/battle/BattleManager.h"
#include "game/data/actors/ActorData.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/SquadProfileData.h"
#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/detail/stats/HeroStatsPanel.h"
#include "game/heroes/detail/upgrades/HeroUpgradeSequence.h"
#include "game/heroes/portal/PortalHeroVisualization.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/heroes/widgets/HeroBaseController.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/global/VisibilityBroker.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/FontManager.h"
#include "game/ui/widgets/SetActiveAnimated.h"

namespace glimmets
{

REGISTER_MENU(HeroDetailMenu, MenuBase, "UI/HeroDetail/HeroDetailMenu");

namespace
{
void CloseHeroBase()
{
    if (const auto base = PortalStage::Instance().GetHeroBaseController())
        base->OpenBase(false);
}

} // namespace

// An unknown tag throws in Definition, so Open fails before it pushes a menu.
HeroDetailMenu::Context::Context(const std::string& heroTag, PanelType tab)
    : Context(HeroLookup::Definition(heroTag), tab)
{
}

// The tag is copied, but the hero's data is only pointed to and must outlive the context.
HeroDetailMenu::Context::Context(const ActorData& hero, PanelType tab)
    : Tab(tab), actorData(&hero), ActorTag(hero.Tag())
{
}

void HeroDetailMenu::TabEntry::Describe(Type<TabEntry>& type)
{
    type.Field("panelType", &HeroDetailMenu::TabEntry::panelType);
    type.Field("content", &HeroDetailMenu::TabEntry::content);
    type.Field("tab", &HeroDetailMenu::TabEntry::tab);
}

void HeroDetailMenu::Describe(Type<HeroDetailMenu>& type)
{
    type.Field("colorWidgets", &HeroDetailMenu::colorWidgets);
    type.Field("heroStatPanelPrefab", &HeroDetailMenu::heroStatPanelPrefab);
    type.Field("subPanelsLocator", &HeroDetailMenu::subPanelsLocator);
    type.Field("zoomButtonGroup", &HeroDetailMenu::zoomButtonGroup);
    type.Field("zoomables", &HeroDetailMenu::zoomables);
    type.Field("tabs", &HeroDetailMenu::tabs);
    type.Field("timerBeforeIntroHero", &HeroDetailMenu::timerBeforeIntroHero);
    type.Method("OnZoomToggled", &HeroDetailMenu::OnZoomToggled);
    type.Method("GoToDojo", &HeroDetailMenu::GoToDojo);
}

void HeroDetailMenu::Open(const std::string& heroTag, PanelType tab)
{
    MenuManager::Instance().Push<HeroDetailMenu>(std::make_shared<Context>(heroTag, tab));
}

Routine HeroDetailMenu::OnPrepare(MenuContext, Callback)
{
    context = ContextAs<Context>();
    // A hero who already stands on the stage needs no waiting.
    if (context->PlayHeroIntro)
        co_await PortalStage::Instance().SetDetailedHeroEnvironment(context->ActorTag);
}

void HeroDetailMenu::Show(const MenuContext&)
{
    context = ContextAs<Context>();
    PortalStage::Instance().AllowHeroRotationInputs(true);
    if (context->PlayHeroIntro)
    {
        CloseHeroBase();
        PortalStage::Instance().OpenHangarDoorsToDetails({});
        StartRoutine(PlayIntroWhenLoaded());
    }
    // Made once and kept for later showings. It must exist before the actor is reloaded and a tab
    // is shown, since both use it.
    if (!statsPanel)
        statsPanel = Instantiate(heroStatPanelPrefab, GetTransform());
    ReloadActorData();
    colorWidgets->ShowColorType(HeroLookup::BaseElement(*context->actorData));
    for (const TabEntry& entry : tabs)
        entry.tab->title->SetText(entry.content->TabName());
    // A tab kept from an earlier visit goes before the first tab of the requested type.
    ShowTab(KeptTab().value_or(TabOfType(context->Tab)));
    // Loads the remaining tabs too, after the visible one. The shown tab is loaded a second time,
    // but its panel is reused.
    for (size_t index = 0; index < tabs.size(); ++index)
        LoadTab(index);
}

Routine HeroDetailMenu::PlayIntroWhenLoaded()
{
    co_await Seconds(timerBeforeIntroHero);
    // Taken after the delay and kept across the loading, so that the check below can tell whether
    // the stage has since been given another model.
    const auto visuals = PortalStage::Instance().HeroVisualizer;
    co_await visuals->LoadActorVisualization(this);
    // A quick evolution may have put the new model on the stage meanwhile.
    if (visuals == PortalStage::Instance().HeroVisualizer)
        PortalStage::Instance().PlayHeroIntro();
    else
        visuals->Clean();
}

void HeroDetailMenu::OnPutAway()
{
    // As when it hides: the screen in front may show the stage, which must not keep this hero. No intro may bring it
    // back meanwhile; coming back stages the hero again.
    StopAllRoutines();
    PortalStage::Instance().CloseHangarDoors({});
}

void HeroDetailMenu::OnBroughtBack()
{
    // The zoom flags outlast the time in the background, so the animators are set from them again.
    ApplyZoomStates();
    // A hero screen shown in front of this one takes its hero off the stage as it closes, and another hero's
    // leaves that one behind.
    const auto& stage = PortalStage::Instance().HeroVisualizer;
    // The hero must be staged again if the stage is empty, shows someone else, or holds this hero
    // with an unfinished model, as when OnPutAway stopped the loading.
    if (!stage || stage->ActorTag() != context->ActorTag || !stage->IsActorVisualizationLoaded())
    {
        // An earlier return may still be waiting, and two of them would both work on the same
        // stage.
        restaging.Stop();
        restaging = StartRoutine(ReturnToStage());
    }
}

// Repeats the stage part of OnPrepare and Show, without rebuilding stats or tabs, and restores the
// zoom before the intro.
Routine HeroDetailMenu::ReturnToStage()
{
    co_await PortalStage::Instance().SetDetailedHeroEnvironment(context->ActorTag);
    PortalStage::Instance().AllowHeroRotationInputs(true);
    CloseHeroBase();
    PortalStage::Instance().OpenHangarDoorsToDetails({});
    PortalStage::Instance().ZoomOnHero(isZoomedIn);
    co_await PlayIntroWhenLoaded();
}

// Sets the animators directly, because Zoom and ZoomStats return at once when their flag already
// has the wanted value.
void HeroDetailMenu::ApplyZoomStates() const
{
    SetZoomAnimators(isZoomedIn);
    if (const auto animator = statsPanel ? statsPanel->GetComponent<Animator>() : nullptr)
        animator->SetBool(zoomPublicParamName, isStatPanelZoomedIn);
}

MenuContext HeroDetailMenu::Hide()
{
    // Also withdraws the request to hide the back button; it does nothing when the hero is not
    // zoomed in.
    Zoom(false);
    // When the player navigated back, the doors were already closed before the menu was popped.
    if (!dontResetPortalOnHide)
        PortalStage::Instance().CloseHangarDoors({});
    KillDataActor();
    StopAllRoutines();
    if (const auto preloaded = std::exchange(preloadedHeroVisuals, nullptr))
        preloaded->Clean();
    // The stage is empty now, should the player come back.
    context->PlayHeroIntro = true;
    return context;
}

void HeroDetailMenu::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

// One press undoes one thing: a running upgrade sequence takes it first, then the zoom, and only
// then does the screen close.
void HeroDetailMenu::OnNavigationBack()
{
    if (HeroUpgradeSequence::Exists())
        return HeroUpgradeSequence::Instance().OnNavigationBack();
    if (isZoomedIn)
        return Zoom(false);
    dontResetPortalOnHide = true;
    // Holds off input until the doors are shut, so a second press cannot start another pop. The
    // callback must release it, or input would stay blocked.
    MenuManager::Instance().Transition().PushInputBlocker();
    PortalStage::Instance().CloseHangarDoors([] {
        MenuManager::Instance().Transition().PopInputBlocker();
        MenuManager::Instance().Pop();
    });
}

void HeroDetailMenu::ShowTab(PanelType panelType)
{
    ShowTab(TabOfType(panelType));
}

// A type that no tab has gives 0, the first tab. With tabs of types A, B, B, asking for B gives 1.
size_t HeroDetailMenu::TabOfType(PanelType panelType) const
{
    const auto found = std::ranges::find(tabs, panelType, &TabEntry::panelType);
    return found == tabs.end() ? 0 : size_t(found - tabs.begin());
}

// The kept index counts only while it fits the context's type. With tabs A, B, B, a kept 2
// survives if the context asks for B; if it asks for A, the result is empty and Show starts from
// tab 0.
std::optional<size_t> HeroDetailMenu::KeptTab() const
{
    const auto& kept = context->shownTab;
    if (kept && *kept < tabs.size() && tabs[*kept].panelType == context->Tab)
        return kept;
    return std::nullopt;
}

void HeroDetailMenu::ShowTab(size_t index)
{
    ZoomGear(false);
    SetZoomButtonVisible(true);
    CloseHeroBase();
    FontManager& fonts = FontManager::Instance();
    // Holds back rebuilding the font textures while the panels change their texts; the end of the
    // method allows it again and catches up once.
    fonts.disableTextureRebuild = true;

    context->Tab = tabs.at(index).panelType;
    context->shownTab = index;
    // Must come before the panel is used, since it sizes the list and creates the panel.
    LoadTab(index);
    panels[index]->Show();
    MarkChosenTab(index);
    statsPanel->Redraw();
    statsPanel->ActivatePanel(context->Tab);

    fonts.disableTextureRebuild = false;
    fonts.TryRebuildFontsIfDirty();
}

void HeroDetailMenu::MarkChosenTab(size_t index)
{
    for (size_t other = 0; other < tabs.size(); ++other)
    {
        // During the first showing, the panels of the other tabs are not made yet.
        if (panels[other])
            panels[other]->GetObject().SetActive(other == index);
        UIButton& button = *tabs[other].tab->button;
        button.SetIsEnabled(other != index);
        // This runs at every change of tab, so without clearing, handlers would pile up and one
        // click would show the tab several times.
        button.ClearOnClickDelegates();
        if (other != index)
            button.AddOnClickDelegate({this, [this, other] { ShowTab(other); }});
    }
}

void HeroDetailMenu::LoadTab(size_t index)
{
    // Only the first call has an effect: it fills the list with null handles, which mark panels
    // still to be made.
    panels.resize(tabs.size());
    auto& panel = panels.at(index);
    if (!panel)
    {
        panel = Instantiate(tabs[index].content, subPanelsLocator);
        // Stays hidden until MarkChosenTab activates it, so loading a tab in the background shows
        // nothing.
        panel->GetObject().SetActive(false);
    }
    // Done for existing panels as well, because the menu may be shown again with another context.
    panel->SetActionableBadgeGroup(tabs[index].tab->actionableBadge);
    panel->Load(*context->actorData);
    panel->Attach(this, statsPanel);
}

void HeroDetailMenu::Zoom(bool zoom)
{
    // Leaving when nothing changes keeps the hide requests for the back button paired: zooming in
    // twice makes one request.
    if (std::exchange(isZoomedIn, zoom) == zoom)
        return;
    SetZoomAnimators(zoom);
    ZoomStats(zoom);
    VisibilityBroker& back = GlobalUI::Instance().Back();
    zoom ? back.RequestHide(this) : back.UnrequestHide(this);
    PortalStage::Instance().ZoomOnHero(zoom);
}

void HeroDetailMenu::SetZoomAnimators(bool zoom) const
{
    for (const auto& animator : zoomables)
        animator->SetBool(zoomPublicParamName, zoom);
    // Skips panels that are not made yet and animators that are not active, as those of hidden
    // tabs.
    for (const auto& panel : panels)
        if (const auto animator = panel ? panel->GetComponent<Animator>() : nullptr;
            animator && animator->IsActiveAndEnabled())
            animator->SetBool(zoomPublicParamName, zoom);
}

// Has a flag of its own because the stats can zoom without the hero: changing tabs resets the
// stats zoom and leaves isZoomedIn as it is.
void HeroDetailMenu::ZoomStats(bool zoom)
{
    if (std::exchange(isStatPanelZoomedIn, zoom) == zoom)
        return;
    if (const auto animator = statsPanel->GetComponent<Animator>())
        animator->SetBool(zoomPublicParamName, zoom);
}

void HeroDetailMenu::ZoomGear(bool zoom)
{
    ZoomStats(zoom);
}

void HeroDetailMenu::SetHeroInterractionEnabled(bool interactive) const
{
    SetActiveAnimated(zoomButtonGroup, interactive);
}

Routine HeroDetailMenu::WaitForZoomCompletion(bool state)
{
    // The menu sets "Zoom" but only reads "#IsZoomedIn", so the wait follows what the animators
    // report and not what was asked of them.
    co_await Until([&] { return HasReachedZoomState(state, zoomInternalParamName); });
}

// Missing animators and those without the parameter do not hold up the wait; with no zoomables at
// all, the state counts as reached.
bool HeroDetailMenu::HasReachedZoomState(bool state, const char* paramName) const
{
    return std::ranges::none_of(zoomables, [&](const Handle<Animator>& animator) {
        return animator && animator->HasParameter(paramName) && animator->GetBool(paramName) != state;
    });
}

// Discards the old actor before asking for a new one, then hands the new one to the stats panel,
// which would otherwise keep showing the old.
void HeroDetailMenu::ReloadActorData()
{
    KillDataActor();
    dataOnlyActor = ActorManager::Instance().GetNewActor(context->ActorTag, ActorCategory::Hero,
                                                         PlayerHeroActorConfiguration(), ActorFilterType::UIData);
    dataOnlyActor->GetTransform().SetParent(GetTransform());
    statsPanel->SetActor(*context->actorData, dataOnlyActor);
}

void HeroDetailMenu::KillDataActor()
{
    // The member is emptied first, so a second call does nothing. An actor that the manager no
    // longer has registered is not discarded again.
    if (const auto actor = std::exchange(dataOnlyActor, nullptr); actor && ActorManager::Instance().IsRegistered(actor))
        ActorManager::Instance().DiscardActor(actor);
}

void HeroDetailMenu::PreloadNewActorModel()
{
    // A second evolution soon after the first replaces its preload: the earlier routine stops before its hero goes,
    // for it would otherwise go on loading into a hero that no longer exists.
    preloading.Stop();
    if (const auto earlier = std::exchange(preloadedHeroVisuals, nullptr))
        earlier->Clean();
    preloadedHeroVisuals = std::make_shared<PortalHeroVisualization>(context->ActorTag);
    preloading = StartRoutine(preloadedHeroVisuals->LoadActorVisualization(this));
}

// False both when nothing was preloaded and when loading is done; HasPreloadedActor tells these
// apart.
bool HeroDetailMenu::IsPreloadingActor() const
{
    return preloadedHeroVisuals && !preloadedHeroVisuals->IsActorVisualizationLoaded();
}

// Needs a model on the stage and a preloaded one, since the first is cleaned and the second takes
// its place without a check. A routine still waiting in PlayIntroWhenLoaded notices the swap and
// plays no intro of its own.
void HeroDetailMenu::SwapToPreloadedActor()
{
    PortalStage& stage = PortalStage::Instance();
    stage.HeroVisualizer->Clean();
    stage.HeroVisualizer = std::exchange(preloadedHeroVisuals, nullptr);
    stage.PlayHeroIntro();
}

void HeroDetailMenu::GoToDojo()
{
    const auto squad = SquadManager::Instance().GetSquad(ESquadIndex::Tutorial);
    // Cleared first so that the hero stands alone, in the leader's slot.
    squad->ClearSquad();
    squad->AssignHeroSlot(context->ActorTag, 0);
    SquadManager::Instance().SetCurrentSquadID(ESquadIndex::Tutorial);
    SoundManager::Instance().PlayClick();
    const auto dojo = BattleManager::Data()->GetTile("TEMP_AssDojo");
    // Closes the screens above this one, then takes this one out too. The context is not used
    // after this; the battle starts from the local tile.
    MenuManager::Instance().PopUntil<HeroDetailMenu>();
    MenuManager::Instance().RemoveFirst<HeroDetailMenu>(false);
    BattleManager::PlayBattle(dojo);
}

} // namespace glimmets
