/*
 * Fills the Tutorial squad, starts a map tile's battle or a ladder fight, then applies the setup's
 * extras. The squad has to be filled before the battle starts, and the extras come last because
 * they act on the arena or on its turns. Update waits until the game has booted and then does all
 * this once with its own setup.
 */
#include "game/devtools/BattleShortcut.h"

#include "engine/scene/Scenes.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/ApplyDamageAction.h"
#include "game/actors/events/ActorEventManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/states/pvp/PvpStateMachine.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/boot/Game.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

// Heroes take slots in list order. The squad is emptied first, so heroes from an earlier call hold
// no slots.
void FieldSquad(const std::vector<std::string>& heroes)
{
    SquadManager& squads = SquadManager::Instance();
    squads.SetCurrentSquadID(ESquadIndex::Tutorial);
    squads.CleanSquad(ESquadIndex::Tutorial);
    for (const std::string& hero : heroes)
        squads.currentSquad()->TryAssignHeroInFirstUnusedSlot(hero);
}

// Steps each cooldown down until its ability reports ready; one that is ready already is left
// alone.
void RechargeAbilities()
{
    for (const Handle<Actor>& hero : GameStateManager::Arena().teamData.PlayerTeam()->GetAliveMemberActors())
        for (const auto& ability : hero->Data().Get<AbilityInventoryDataComponent>().TriggeredAbilities())
            while (!ability->AbilityIsReady())
                ability->DecrementCooldown();
}

// Does nothing when no living hero has the tag, which is how the callback in Begin goes quiet
// after its first run.
void StrikeDown(const std::string& tag)
{
    for (const Handle<Actor>& hero : GameStateManager::Arena().teamData.PlayerTeam()->GetAliveMemberActors())
        if (hero->Tag() == tag)
            ApplyDamageAction(hero, ValuePackage::Of(1e9f), Damage::Type::True, {}, {hero}).Execute();
}

void BeginLadderFight(const std::vector<std::string>& opponents, int evoLevel)
{
    PvpSquad squad;
    for (const std::string& hero : opponents)
        squad.push_back(PvpSquadHeroData{.actorTag = hero, .evoLevel = evoLevel});
    GameStateManager::Instance().StartMachine<PvpStateMachine>(
        PvpStateMachine::Context({.id = "sparring", .name = "Sparring"}, squad));
}

} // namespace

REGISTER_TYPE(BattleShortcut, Component);

void BattleSetup::Describe(Type<BattleSetup>& type)
{
    type.Field("tile", &BattleSetup::tile);
    type.Field("squad", &BattleSetup::squad);
    type.Field("opponents", &BattleSetup::opponents);
    type.Field("opponentsEvoLevel", &BattleSetup::opponentsEvoLevel);
    type.Field("abilitiesReady", &BattleSetup::abilitiesReady);
    type.Field("fallen", &BattleSetup::fallen);
    type.Field("autoPlay", &BattleSetup::autoPlay);
}

void BattleShortcut::Describe(Type<BattleShortcut>& type)
{
    type.Field("battle", &BattleShortcut::battle);
}

bool BattleShortcut::HasGameStarted()
{
    return Scenes::ActiveName() == Game::EmptyScene && !MenuManager::Instance().Transition().IsMenuPreparing();
}

void BattleShortcut::Begin(const BattleSetup& setup)
{
    FieldSquad(setup.squad);
    if (setup.opponents.empty())
        BattleManager::PlayBattle(BattleManager::Data()->GetTile(setup.tile));
    else
        BeginLadderFight(setup.opponents, setup.opponentsEvoLevel);
    // This runs on every StartPlayerTurn, so an ability used in one turn is ready again in the
    // next.
    if (setup.abilitiesReady)
        ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::StartPlayerTurn>(
            {&GameStateManager::Instance(), RechargeAbilities});
    // The hero is struck once: exchange hands over the tag and leaves an empty one for later
    // turns. It sits behind a shared_ptr because a lambda that is not mutable cannot change a
    // string captured by value.
    if (!setup.fallen.empty())
        ActorEventManager::Instance().SubscribeToBroadcast<ActorEvents::StartPlayerTurn>(
            {&GameStateManager::Instance(),
             [tag = std::make_shared<std::string>(setup.fallen)] { StrikeDown(std::exchange(*tag, {})); }});
    if (setup.autoPlay)
        GameStateManager::Arena().autoPlayController->ToggleAutoPlay();
}

void BattleShortcut::Update()
{
    if (!HasGameStarted())
        return;
    // Without this, the next Update could begin the battle again. Begin still reads battle from
    // this component, so the component must outlive the call.
    Destroy(GetObject());
    Begin(battle);
}

} // namespace glimmets
