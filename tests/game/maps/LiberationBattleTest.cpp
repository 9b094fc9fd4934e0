/*
 * Puts given garrisons into a real arena and checks how they stand there, how they fight and which
 * arenas and art the tables name for them. LiberationTrialMachine carries the garrison and the
 * element from its context into an ArenaData and then runs the ladder's fight states. The
 * LiberationBattle fixture starts that machine in Load and keeps the arena, which the tests read
 * and, in one case, play out by auto-play. The table tests at the end need no arena and look up
 * database items directly.
 */
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/rules/AutoPlayController.h"
#include "game/battle/states/common/ArenaInitializationState.h"
#include "game/battle/states/pvp/FightStates.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/liberation/FakeServer.h"
#include "game/maps/liberation/battle/LiberationArenaDatabaseItem.h"
#include "game/maps/liberation/battle/LiberationAssetsTableDatabaseItem.h"
#include "game/maps/liberation/battle/LiberationBattleLoader.h"
#include "game/maps/liberation/battle/LiberationNationsTableDatabaseItem.h"
#include "game/maps/liberation/battle/LiberationSnapshots.h"
#include "support/BattleTest.h"
#include "support/PlayerTest.h"

namespace glimmets
{

using namespace LiberationServer;

// Nothing in the game starts a liberation battle yet, so this machine builds one and fights it with the turns of a
// ladder fight, which has no end of its own: a test stops once a game-over rule holds.
struct LiberationBattleContext : GSMContext
{
    // Takes both by value and moves them in, so the context has its own copy and does not depend
    // on the test's garrison.
    LiberationBattleContext(DefendersData garrison, std::string element)
        : garrison(std::move(garrison)), element(std::move(element))
    {
    }
    DefendersData garrison;
    std::string element;
};

class LiberationTrialMachine : public GameStateMachine<LiberationBattleContext>
{
    // Replaces two steps of the common arena start: what is preloaded, and which state follows.
    // The second one leads into the ladder states that BuildStateMachine adds.
    class Loading : public GameStates::Arena::Common::ArenaInitializationState
    {
    public:
        using ArenaInitializationState::ArenaInitializationState;

    private:
        void PreloadData() override { PrecacheEffects(); }
        void MoveToNextState() override { stateMachine.SetState<GameStates::Arena::Pvp::ArenaIntroState>(); }
    };

    // The arena data is built here from the context, so garrison and element reach the battle
    // without any mission data; the first test checks that there is none.
    void ConfigureFrom(const LiberationBattleContext& context) override
    {
        arenaData = std::make_shared<ArenaData>(context.garrison, context.element);
    }
    // This type has to be among the states added below, as the machine starts from it.
    const std::type_info& InitialState() const override { return typeid(Loading); }
    void BuildStateMachine() override
    {
        using namespace GameStates::Arena::Pvp;
        AddState<Loading, ArenaIntroState, AIPlanningState, AimActorState, PlayerAimTriggeredAbilityState, LaunchState,
                 EndTurnState, PostLaunchState, SelectNextTurnState>();
    }
    std::string Id() const override { return "LiberationTrial"; }
};

REGISTER_TYPE(LiberationTrialMachine, Component);

namespace
{

// Level 3 for each, so the tests differ by hero and state alone. A default state means an unhurt
// hero: the first test finds gaia at full health.
DefendersData::Hero Defender(const std::string& tag, DefendersData::State state = {})
{
    return {PvpSquadHeroData{.actorTag = tag, .level = 3}, state};
}

class LiberationBattle : public BattleTest
{
protected:
    // Sets up the player's side, starts the machine and returns once the arena is loaded. The
    // garrison should be complete before the call, as the context takes a copy.
    void Load(const DefendersData& garrison, const std::string& element)
    {
        // A fixed seed makes the random choices of each test repeatable.
        Random::Seed(1);
        SquadManager& squads = SquadManager::Instance();
        squads.SetCurrentSquadID(ESquadIndex::Tutorial);
        // Emptied first, because the heroes go into the first unused slots and would otherwise
        // line up behind any that are there.
        squads.CleanSquad(ESquadIndex::Tutorial);
        for (const std::string& hero : {"viking", "astro", "blizzard", "gaia"})
            squads.currentSquad()->TryAssignHeroInFirstUnusedSlot(hero);
        GameStateManager::Instance().StartMachine<LiberationTrialMachine>(LiberationBattleContext(garrison, element));
        arena = GameStateManager::ActiveArenaData();
        // Loading takes several frames, so the game has to run before a test can look at the
        // actors. Throwing stops the test here instead of letting it read a half-built arena.
        if (!game.RunUntil([] { return GameStateManager::Instance().IsLoadingCompleted(); }, 30))
            throw InvalidOperationError("The liberation arena did not load");
    }

    // Counts the living alone, so the list shrinks during the fight and is empty once the garrison
    // is beaten.
    ActorList Defenders() const { return arena->teamData.EnemyTeam()->GetAliveMemberActors(); }

    void TearDown() override { GameStateManager::Instance().ShutdownStateMachine(); }

    // Set by Load; null before that.
    std::shared_ptr<ArenaData> arena;
};

TEST_F(LiberationBattle, ANationsGarrisonFightsWithItsFirstSquadAsItLastStood)
{
    DefendersData garrison{.NationID = "Temp_Nation_M"};
    garrison.Squads.emplace();
    // Five places with the second one empty. Astro is hurt, shielded and on cooldown, so that each
    // part of a saved state can be found again in the arena.
    garrison.Squads->push_back({{Defender("astro", {.remainingHealthPercentage = 0.8f,
                                                    .shields = 40,
                                                    .primaryTriggeredAbilityCooldown = 2,
                                                    .secondaryTriggeredAbilityCooldown = 0}),
                                 std::nullopt, Defender("gaia"), Defender("viking"), Defender("blizzard")}});
    // The second squad should not take the field. It shows up just in the "[1/2]" of the parent's
    // name.
    garrison.Squads->push_back({{Defender("blizzard")}});
    Load(garrison, "earth");

    EXPECT_FALSE(arena->IsPvpMatch());
    EXPECT_FALSE(arena->missionData);
    EXPECT_TRUE(arena->villainPrizeballGenerators.empty());
    EXPECT_TRUE(arena->autoPlayController->IsAutoPlayAllowed());
    EXPECT_EQ(arena->battleLoader->LayoutData().sceneName, "Arenas/Levels/Meadow.scene");

    // The arena has four places for enemy heroes; the empty slot takes one of them.
    const ActorList defenders = Defenders();
    std::vector<std::string> tags;
    for (const Handle<Actor>& defender : defenders)
        tags.push_back(defender->Tag());
    // Astro, the empty slot, gaia and viking fill the four places, so blizzard in the fifth is
    // left out and three actors stand.
    EXPECT_THAT(tags, testing::ElementsAre("astro", "gaia", "viking"));
    EXPECT_EQ(arena->teamData.EnemyTeam()->LeaderTag(), "astro");
    EXPECT_EQ(defenders[0]->GetObject().Parent()->Name(), "Liberation Enemy Heroes [1/2]");

    const auto& health = defenders[0]->Data().Get<HealthDataComponent>();
    // Compared as a share of the maximum, so the test does not depend on the hero's health
    // figures.
    EXPECT_NEAR(health.CurrentHealth(), 0.8f * health.GetMaxHealth(), 0.01f);
    EXPECT_FLOAT_EQ(defenders[1]->Data().Get<HealthDataComponent>().PercentRemaining(), 1);
    const auto& abilities = defenders[0]->Data().Get<AbilityInventoryDataComponent>();
    ASSERT_TRUE(abilities.PrimaryTriggeredAbilityData());
    EXPECT_EQ(abilities.PrimaryTriggeredAbilityData()->RemainingCooldown(), 2);
    // A hero may lack a second triggered ability, so its cooldown is checked if there is one.
    if (const auto& secondary = abilities.SecondaryTriggeredAbilityData())
        EXPECT_EQ(secondary->RemainingCooldown(), 0);

    // The way back: a snapshot of the running arena has to give the health, shields and cooldown
    // that the garrison was loaded with.
    const LiberationArenaSnapshot snapshot(arena->teamData);
    ASSERT_EQ(snapshot.defenderSnapshots.size(), 3u);
    EXPECT_FLOAT_EQ(snapshot.defenderSnapshots[0].Health.HealthPoints, health.CurrentHealth());
    EXPECT_FLOAT_EQ(snapshot.defenderSnapshots[0].Health.ShieldPoints, 40);
    EXPECT_EQ(snapshot.defenderSnapshots[0].Cooldowns.PrimaryTriggeredAbilityCooldown, 2);
}

TEST_F(LiberationBattle, ATileWithoutANationIsHeldByTheVillainsOfItsRating)
{
    // The simulator's tile at the centre of the map is a villains' tile.
    const Garrison garrison = FakeServer::Instance().GetDefendersForTile({0, 0});
    ASSERT_TRUE(garrison->IsScumBattle());
    Load(*garrison, "scum");

    const std::string& scene = arena->battleLoader->LayoutData().sceneName;
    // For the element "scum" either of two scenes is accepted, unlike "earth" above, which has to
    // give the meadow.
    EXPECT_TRUE(scene == "Arenas/Levels/Meadow.scene" || scene == "Arenas/Levels/Glacier.scene") << scene;
    const ActorList villains = Defenders();
    ASSERT_EQ(villains.size(), 3u);
    for (const Handle<Actor>& villain : villains)
        EXPECT_EQ(villain->Category(), ActorCategory::Villain);
}

TEST_F(LiberationBattle, PlaysOutByAutoPlayAgainstTheSimulatorsGarrison)
{
    FakeServer& server = FakeServer::Instance();
    Load(*server.GetDefendersForTile({0, -2}), "earth");
    ASSERT_EQ(Defenders().size(), 1u);
    EXPECT_EQ(Defenders()[0]->Tag(), "combo");
    // The player's heroes act by themselves from here on, so the fight needs no input.
    arena->autoPlayController->ToggleAutoPlay();

    // Waits for the rule rather than for a final state, since the ladder's turns would go on.
    ASSERT_TRUE(game.RunUntil([this] { return arena->stateData.IsGameOver(); }, 600));
    // Nothing in this machine settles the result, so the test asks for it before reading it.
    arena->stateData.DetermineBattleResult();
    EXPECT_EQ(arena->stateData.battleResult, EBattleResult::WIN);
    EXPECT_TRUE(Defenders().empty());
}

using LiberationTables = PlayerTest;

// An element or rating that is not in the table throws: earth has an arena for rating 2 but none
// for 7.
TEST_F(LiberationTables, ArenasArePickedByElementAndRating)
{
    const auto& arenas = Item<LiberationArenaDatabaseItem>();
    EXPECT_EQ(arenas.GetScumArena("earth", 2), "Liberation_Meadow_2");
    EXPECT_EQ(arenas.GetPvpArena("water"), "Pvp_Glacier");
    EXPECT_THROW(arenas.GetScumArena("earth", 7), KeyNotFoundError);
    EXPECT_THROW(arenas.GetPvpArena("plasma"), KeyNotFoundError);

    // One squad and a nation make it a nation's garrison, which gets the Pvp arena. Without the
    // nation the same garrison counts as villains, and its default rating picks the arena ending
    // in 1.
    DefendersData owned{.Squads = std::vector<DefendersData::Squad>(1), .NationID = "Temp_Nation_J"};
    EXPECT_EQ(LiberationBattleLoader::GetArenaName(owned, "fire"), "Pvp_Volcano");
    owned.NationID.clear();
    EXPECT_EQ(LiberationBattleLoader::GetArenaName(owned, "fire"), "Liberation_Volcano_1");
}

// Art lookups answer an unknown ID with nullopt, where the arena lookups above throw. Callers have
// to handle the two differently.
TEST_F(LiberationTables, TileAndNationArtIsAbsentForAnUnknownId)
{
    const auto& assets = Item<LiberationAssetsTableDatabaseItem>();
    EXPECT_EQ(assets.GetTileModelPath("high"), "Maps/Tiles/Keep");
    EXPECT_EQ(assets.GetTileMaterialPath("water"), "Maps/Tiles/Skin_water");
    EXPECT_EQ(assets.GetSelectorMaterialPath("scum"), "Maps/Tiles/Skin_locked");
    EXPECT_EQ(assets.GetTileModelPath("tower"), std::nullopt);
    EXPECT_EQ(assets.GetSelectorMaterialPath("plasma"), std::nullopt);

    const auto& nations = Item<LiberationNationsTableDatabaseItem>();
    EXPECT_TRUE(nations.GetLogoPath("Temp_Nation_S"));
    EXPECT_EQ(nations.GetLogoPath("Nobody"), std::nullopt);
}

} // namespace
} // namespace glimmets
