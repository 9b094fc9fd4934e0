/*
 * Loads what a battle needs before it begins and looks after the aiming sights, the camera shake
 * and the status rings of the actors. OnPrepare subscribes to the actor events and waits for the
 * assets; Show then creates the sights and finds the shaker. Each fitting actor that spawns gets a
 * ring from the prefab cache, kept in a map by actor until the actor dies or the menu hides. Hide
 * takes everything down again.
 */
#include "game/battle/hud/ArenaMenu.h"

#include "game/abilities/model/GlamourShotData.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/events/ActorEventPayloads.h"
#include "game/actors/physics/PhysicsDataComponent.h"
#include "game/aiming/sights/UIAimControllerManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/hud/status/UICombatStatusIndicator.h"
#include "game/battle/loot/LootGenerators.h"
#include "game/data/Database.h"
#include "game/fx/animation/ObjectShakeDatabaseItem.h"
#include "game/fx/animation/ObjectShaker.h"
#include "game/fx/effects/VFXCollections.h"
#include "game/fx/texts/FlyawayManager.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(ArenaMenu, MenuBase, "UI/Arena/ArenaMenu");

namespace
{

// Loaded together with the paths that GetAllAssetsToPreload gathers elsewhere. They are used
// letter for letter, so an asset that is moved or renamed must be changed here too.
constexpr std::array hardcodedAssetsToPreload{
    "FX/Prefabs/p_fx_spinUp.prefab",
    "FX/Prefabs/p_fx_ActorTrail.prefab",
    "FX/Prefabs/p_fx_hundredPercentPower.prefab",
    "FX/Prefabs/p_fx_powerUp_collect.prefab",
    "FX/Prefabs/p_fx_gooShield.prefab",
    "PhysicsMaterials/CratePhysics.physicMaterial",
    "PhysicsMaterials/Wall_Default.physicMaterial",
    "PhysicsMaterials/DefaultBallPhysics.physicMaterial",
    "Powerups/Prefabs/p_powerUp_Holo.prefab",
    "ColliderMeshes/f_non_destrucible1x1_triangle_collision.fbx",
    "ColliderMeshes/f_non_destrucible2x2_triangle_collision.fbx",
    "ColliderMeshes/f_non_destrucible3x3_triangle_collision.fbx",
    "ColliderMeshes/f_non_destrucible4x4_triangle_collision.fbx",
    "Characters/Heroes/p_HeroSelector.prefab",
    "UI/Arena_Misc/p_ui_TurnCounter.prefab",
    "UI/Arena_Misc/UIActorStatusWidget.prefab",
    "UI/Arena_Misc/p_collision_indicator.prefab",
    "UI/Arena_Misc/LifeMeter_Boss.prefab",
};

} // namespace

void ArenaMenu::Describe(Type<ArenaMenu>& type)
{
    type.Field("defaultCombatIndicatorPrefab", &ArenaMenu::defaultCombatIndicatorPrefab);
    type.Field("mechCombatIndicatorPrefab", &ArenaMenu::mechCombatIndicatorPrefab);
}

// Gives null when there is no menu manager, so callers have to test the result.
Handle<ArenaMenu> ArenaMenu::Find()
{
    return MenuManager::Exists() ? MenuManager::Instance().GetFirst<ArenaMenu>() : nullptr;
}

std::vector<std::string> ArenaMenu::GetAllAssetsToPreload()
{
    Database& database = Database::Instance();
    std::vector<std::string> ids;
    // Takes lists of different element types, as long as each element converts to std::string; the
    // hardcoded list holds plain character pointers. Paths that occur in two sources are kept
    // twice.
    const auto add = [&](const auto& more) { ids.insert(ids.end(), more.begin(), more.end()); };
    for (const ObjectShakeData& shake : database.GetItem<ObjectShakeDatabaseItem>().GetAllShakeData())
        ids.push_back(shake.GetPath());
    add(hardcodedAssetsToPreload);
    add(UIAimControllerManager::Prefabs());
    add(database.GetItem<VFXGlobalDatabaseItem>().vfxCollection.GetPathsEnumerator());
    add(PrizeballGenerator::GetAllPrefabPaths());
    return ids;
}

// Subscribes before the first wait, so actors that spawn while assets are still loading are
// noticed as well. Events can thus arrive before Show has run.
Routine ArenaMenu::OnPrepare(MenuContext, Callback)
{
    subscriptions.Broadcast<ActorEvents::AnimationCameraShakeEvent>({this, &ArenaMenu::OnCameraShakeAnimationEvent});
    subscriptions.Broadcast<ActorEvents::ActorSpawned>({this, &ArenaMenu::OnActorSpawn});
    const std::vector<std::string> gradients{std::string(GlamourShotData::GradientSpriteSheetPath)};
    co_await AssetsRegistrar::LoadAssetsRoutine(this, GetAllAssetsToPreload());
    co_await AssetsRegistrar::LoadAssetsRoutine(this, gradients, true);
}

void ArenaMenu::Show(const MenuContext&)
{
    aimUIManager = std::make_shared<UIAimControllerManager>();
    cameraShaker = CameraManager::Instance().GetComponentInChildren<ObjectShaker>();
}

// Members are emptied by exchange before their contents are shut down, so a call that comes back
// into the menu meanwhile finds them empty already. The subscriptions end before the rings are
// released, so that no spawn can add a ring to the emptied map.
MenuContext ArenaMenu::Hide()
{
    if (FlyawayManager::Exists())
        FlyawayManager::Instance().Shutdown();
    if (const auto sights = std::exchange(aimUIManager, {}))
        sights->Shutdown();
    subscriptions.Clear();
    for (auto& [actor, indicator] : std::exchange(indicatorInstances, {}))
        indicator.Release();
    return MenuBase::Hide();
}

// Only switches the ring's visibility: a hidden ring stays in the map and still waits for its
// actor's death. Actors without a ring are ignored.
void ArenaMenu::ShowCombatStatusIndicatorForActor(const Handle<Actor>& actor, bool show)
{
    if (const Indicator* indicator = indicatorInstances.Find(actor))
        indicator->ring->GetObject().SetActive(show);
}

void ArenaMenu::OnCameraShakeAnimationEvent(const ActorEvent& event)
{
    // The shaker is looked up in Show, so it is still empty for a shake that comes during
    // OnPrepare; such a shake is dropped.
    if (cameraShaker)
        cameraShaker->StartShake(event.As<AnimationPlayShakeEventPayload>().shakeName);
}

void ArenaMenu::OnActorSpawn(const ActorEvent& event)
{
    if (const Handle<Actor>& actor = event.As<BasicActorPayload>().actor; ActorUtils::IsActorGlimmet(actor))
        AddCombatStatusIndicator(actor);
}

void ArenaMenu::AddCombatStatusIndicator(const Handle<Actor>& actor)
{
    // An actor that was discarded alive, and is now reused, still wears its old one.
    RemoveCombatStatusIndicator(actor);

    // Kinematic actors get the mech ring, all others the default one.
    const bool isKinematic = actor->Data().Get<PhysicsDataComponent>().Xml().isKinematic;
    // Creates the entry, as the old one was just removed. The reference is used to the end of the
    // method, so nothing in between may take this actor out of the map.
    Indicator& indicator = indicatorInstances[actor];
    indicator.ring = PrefabCacheManager::Instance()
                         .GetInstance(isKinematic ? mechCombatIndicatorPrefab : defaultCombatIndicatorPrefab)
                         ->GetComponent<UICombatStatusIndicator>();
    // The handler holds its own copy of the handle, because the parameter is a reference and the
    // death comes long after this call.
    indicator.subscriptions.Direct<ActorEvents::ActorDeath>(
        actor, {this, [this, actor](const ActorEvent&) { RemoveCombatStatusIndicator(actor); }});
    indicator.ring->AssignActor(actor);
}

// Does nothing for an actor without a ring, which lets AddCombatStatusIndicator call it for every
// spawn.
void ArenaMenu::RemoveCombatStatusIndicator(const Handle<Actor>& actor)
{
    if (Indicator* indicator = indicatorInstances.Find(actor))
    {
        indicator->Release();
        indicatorInstances.erase(actor);
    }
}

// Ends the wait for the actor's death before the ring goes, then shuts the ring down and returns
// it to the cache for reuse. The ring handle is not emptied, so the entry must be dropped
// afterwards, as both callers do; a second call would return the same ring again.
void ArenaMenu::Indicator::Release()
{
    subscriptions.Clear();
    // An entry has no ring until AddCombatStatusIndicator has fetched one.
    if (!ring)
        return;
    ring->Shutdown();
    ring->GetComponent<PrefabCacheInstance>()->ReturnToCache();
}

} // namespace glimmets
