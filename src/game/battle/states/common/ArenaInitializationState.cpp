/*
 * Walks through the loading steps of an arena, from the HUD to the hand-over to the next state.
 * Each update asks MustWait whether the step in currentInitSubstate may run yet; if so, DoStep
 * runs it and the following one becomes current. The order of EInitSubstate is therefore the order
 * of loading. The steps named as waits do no work of their own: MustWait holds them back and
 * DoStep lets them pass. Derived states fill in PreloadData and MoveToNextState.
 */
#include "game/battle/states/common/ArenaInitializationState.h"

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/model/PivotPoint.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/cameras/ArenaCameraManager.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/states/common/BattleScreens.h"
#include "game/battle/stats/ArenaDataTracker.h"
#include "game/data/Database.h"
#include "game/foundation/StopwatchManager.h"
#include "game/fx/effects/ActorColorFlash.h"
#include "game/fx/effects/VFXDataComponent.h"
#include "game/fx/texts/FlyawayManager.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets::GameStates::Arena::Common
{
namespace
{

constexpr auto stopwatchName = "LoadArena";

} // namespace

void ArenaInitializationState::OnEnter()
{
    StopwatchManager::Instance().Start(stopwatchName);
    PrefabCacheManager::Instance().ClearCache();
    PivotPoint::SetUseBattleRotations(true);
    // Set back here so that a state entered again loads from the start.
    currentInitSubstate = EInitSubstate::PrepareHUD;
    MenuManager::Instance().Transition().SharedLoadScreen()->RegisterAsClient(this);
    GlobalLoadScreen::RequestBackbround(this);
}

void ArenaInitializationState::OnExit()
{
    GlobalLoadScreen::UnrequestBackground(this);
    MenuManager::Instance().Transition().SharedLoadScreen()->UnregisterAsClient(this);
    Log::Info(
        fmt::format("Loaded the arena in {} s", StopwatchManager::Instance().StopGetElapsedTime(stopwatchName, true)));
}

void ArenaInitializationState::OnUpdate()
{
    // The following step is stored before the current one runs: PrepareHUD (0) runs with
    // PrepareMenu (1) already current. After Exit (10) the value is 11, which matches no case, so
    // a further update would do nothing.
    if (!MustWait())
        DoStep(std::exchange(currentInitSubstate, EInitSubstate(static_cast<int>(currentInitSubstate) + 1)));
}

bool ArenaInitializationState::MustWait() const
{
    const BattleLoader& loader = *Battle().battleLoader;
    switch (currentInitSubstate)
    {
    case EInitSubstate::PrepareMenu:
    case EInitSubstate::PrepareAssets:
    case EInitSubstate::PreloadByproductAssets:
        // The menu pushed by an earlier step has to be ready first. PrepareAssets and the steps
        // after it also use the ArenaMenu as their asset bucket, so it must be up by then.
        return BattleScreens::IsPreparing();
    case EInitSubstate::WaitForAssets:
        return AssetsRegistrar::IsBucketLoading(BattleScreens::AssetBucket()) || !loader.AreSceneAssetsLoaded();
    case EInitSubstate::WaitForLevelsToSpawn:
        return !loader.FinishedLoadingLevel();
    case EInitSubstate::WaitByproductAssets:
        return loadingByproductAssets;
    default:
        return false;
    }
}

void ArenaInitializationState::DoStep(EInitSubstate step)
{
    BattleLoader& loader = *Battle().battleLoader;
    switch (step)
    {
    case EInitSubstate::PrepareHUD:
        return BattleScreens::OpenHud(stateMachine.GetArenaData());
    case EInitSubstate::PrepareMenu:
        return BattleScreens::OpenArenaMenu(stateMachine.GetArenaData());
    case EInitSubstate::PrepareAssets:
        return loader.PrepareAssets(BattleScreens::AssetBucket());
    case EInitSubstate::SpawnLevels:
        return loader.SpawnLevels();
    case EInitSubstate::SpawnActors:
        loader.PrepareStage(Progress().currentStageIndex);
        Battle().dataTracker->Initialize();
        return BattleScreens::ShowObjectives();
    case EInitSubstate::PreloadData:
        ArenaCameraManager::Instance().PushArenaCameras();
        return PreloadData();
    case EInitSubstate::PreloadByproductAssets:
        // Raised before the request: if the callback came at once, setting the flag afterwards
        // would undo it, and WaitByproductAssets would never end.
        loadingByproductAssets = true;
        return AssetsRegistrar::LoadAssets(BattleScreens::AssetBucket(),
                                           ActorManager::Instance().GetAllActorsByproductAssets(),
                                           {this, [this] { loadingByproductAssets = false; }});
    case EInitSubstate::Exit:
        // Placed before the hand-over, so that the next state starts with the camera at the first
        // stage.
        ArenaCameraManager::Instance().ArenaCamera().GetTransform().SetPosition(loader.GetStagePosition(0));
        return MoveToNextState();
    default:
        return;
    }
}

// Covers only the actors that ActorManager holds at the time of the call, so one made before they
// are spawned would miss them. Actors without a VFXDataComponent are passed over.
void ArenaInitializationState::PrecacheEffects()
{
    // The first hit would otherwise wait for the flash's shader to be built.
    Graphics::Prepare(Shader::Get(Database::Instance().GetItem<ActorColorFlashSettings>().flashShaderName));
    FlyawayManager::Instance().PrecacheFlyaways();
    for (const Handle<Actor>& actor : ActorManager::Instance().GetAllActors())
        if (const auto* effects = actor->Data().TryGet<VFXDataComponent>())
            effects->PrepareCache();
}

} // namespace glimmets::GameStates::Arena::Common
