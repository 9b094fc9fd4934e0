/*
 * Steps through the hero tags of the actor database and stands one hero at a time in the preview.
 * Start clears the hub's view, makes sure a game state is running and asks for the first hero.
 * OnNextHero picks a tag and starts ShowHero, a routine that loads the assets, swaps the actors
 * and hands the new one to the scene controller. The set buttons pass the present actor to the
 * same controller, whose mode decides where the next hero appears.
 */
#include "game/devtools/preview/AnimPreviewControls.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "game/abilities/slots/SelectedAbilityDataComponent.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/model/PivotPoint.h"
#include "game/actors/units/ProgressDataComponents.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/devtools/BareBattle.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/devtools/preview/AnimPreviewSceneController.h"
#include "game/net/boot/Game.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/global/VisibilityBroker.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace AnimVfxPreviewTool
{
namespace
{
// Spawned like a battle's heroes, but it drops nothing.
constexpr ActorFilterType filter = ActorFilterType::LiberationCombat;

class PreviewHeroConfiguration : public ActorConfiguration
{
public:
    using ActorConfiguration::ActorConfiguration;

    void ConfigureActor(Actor& actor) const override
    {
        // The base configuration runs first, so the level and team set below are the last values
        // written.
        ActorConfiguration::ConfigureActor(actor);
        actor.Data().Get<EvoLevelDataComponent>().AssignEvoLevel(1);
        // Reads the arena's team data, so a game state must be running before a hero is made;
        // Start sees to that.
        actor.Data().Get<TeamDataComponent>().team = GameStateManager::Arena().teamData.PlayerTeam();
    }
};

#if GLIMMETS_DEVELOPER
constexpr const char* previewScene = "AnimVfxPreview";

void CheatOpenPreview()
{
    CheatMenu::CloseIfOpen();
    if (MenuManager::Exists())
        MenuManager::Instance().PopAll();
    Scenes::Load(previewScene);
}
CHEAT("Tools/Animation Preview", CheatOpenPreview);
#endif
} // namespace

REGISTER_TYPE(AnimPreviewControls, Component);

void AnimPreviewControls::Describe(Type<AnimPreviewControls>& type)
{
    type.Field("controller", &AnimPreviewControls::controller);
    type.Field("heroName", &AnimPreviewControls::heroName);
    type.Method("OnCloseUp", &AnimPreviewControls::OnCloseUp);
    type.Method("OnArena", &AnimPreviewControls::OnArena);
    type.Method("OnGlamourShot", &AnimPreviewControls::OnGlamourShot);
    type.Method("OnNextHero", &AnimPreviewControls::OnNextHero);
    type.Method("OnLeave", &AnimPreviewControls::OnLeave);
}

void AnimPreviewControls::Start()
{
    // The hub's stage would stand in front of the sets.
    if (GlobalUI::Exists() && GlobalUI::Instance().IsInitialized())
    {
        GlobalUI& global = GlobalUI::Instance();
        if (VisibilityBroker* portal = global.Portal())
            portal->RequestHide(this);
        global.StaticBackground().RequestHide(this);
    }
    // A state that is already valid is kept, and only otherwise is a bare battle started.
    if (!GameStateManager::Instance().IsValidState())
        GameStateManager::Instance().StartMachine<BareBattle>({});
    heroTags = Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero);
    // Starts on the last hero because OnNextHero steps before it shows: with 5 tags the index goes
    // from 4 to (4 + 1) % 5 = 0. The list must hold at least one tag.
    heroIndex = heroTags.size() - 1;
    OnNextHero();
}

void AnimPreviewControls::OnDestroy()
{
    // The arena set turns this static switch on, so it is put back here rather than outlasting the
    // preview.
    PivotPoint::SetUseBattleRotations(false);
}

void AnimPreviewControls::OnNextHero()
{
    // A press during a load is dropped, not queued, so two ShowHero routines never compete to
    // replace the actor.
    if (isLoading)
        return;
    heroIndex = (heroIndex + 1) % heroTags.size();
    StartRoutine(ShowHero(heroTags.at(heroIndex)));
}

// The tag is taken by value, so the routine owns a copy that lasts across the wait.
Routine AnimPreviewControls::ShowHero(std::string tag)
{
    isLoading = true;
    ActorManager& actors = ActorManager::Instance();
    actors.PrepareAssetsForActor(this, tag, filter, ActorUtils::GenerateHeroLoadingContext(tag));
    // The old hero stays in its set during the wait, as it is discarded only once the new one's
    // assets are in.
    co_await Until([this] { return !AssetsRegistrar::IsBucketLoading(this); });
    if (actor)
        actors.DiscardActor(actor);
    // The zero position is only a start; the set moves the actor to its locator.
    actor = actors.GetNewActor(tag, ActorCategory::Hero, PreviewHeroConfiguration(Vector3::zero), filter);
    // The glamour shot frames the ability that the hero opens with.
    actor->Data().Get<SelectedAbilityDataComponent>().SelectPrimaryTriggeredAbility();
    // As a battle's heroes do, it enters and stands ready.
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::ArenaIntro>();
    ActorEventManager::Instance().FireBroadcastEvent<ActorEvents::StageReady>();
    heroName->SetText(ActorUtils::GetLocalizedName(tag));
    // Cleared before the set is shown, so a set that throws, as the glamour shot can, does not
    // leave the next button blocked.
    isLoading = false;
    // The first hero opens in the close-up. Later ones stay in the set that is current now, even
    // if it was changed during the load.
    if (controller->CurrentMode == AnimPreviewSceneController::Mode::None)
        controller->ShowCloseUp(actor);
    else
        controller->UpdateActor(actor);
}

void AnimPreviewControls::OnCloseUp()
{
    // Empty until the first hero has loaded, so an early press does nothing.
    if (actor)
        controller->ShowCloseUp(actor);
}

void AnimPreviewControls::OnArena()
{
    if (actor)
        controller->ShowArena(actor);
}

void AnimPreviewControls::OnGlamourShot()
{
    if (actor)
        controller->ShowGlamourShot(actor);
}

void AnimPreviewControls::OnLeave()
{
    Game::Restart();
}
} // namespace AnimVfxPreviewTool

} // namespace glimmets
