/*
 * Checks the campaign, guild and tower worlds as data and rules: that their missions can be
 * reached, that layouts and rewards name things that exist, and that the mission panel agrees with
 * what a battle gives. The tests built on WorldTest reach the loaded worlds through Worlds() and
 * Tile(). Wins are written into a tile's Stats and open what depends on it, so a loop that wins as
 * it goes relies on the order in which the worlds list their tiles. The clock and the guild event
 * are set by hand where a tower's hours or a guild's prizes matter. The last tests need only
 * EngineTest, for hex positions, copies of tile records and progress notes.
 */
#include "engine/core/Clock.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/actors/units/WeakAgainstDataComponent.h"
#include "game/battle/layout/StageLayoutData.h"
#include "game/battle/rules/GameRules.h"
#include "game/battle/start/BattleStartOverlay.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/Materials.h"
#include "game/maps/ProgressFeedback.h"
#include "game/maps/data/MapProfileData.h"
#include "game/maps/data/TowersMapData.h"
#include "game/maps/records/TileRecords.h"
#include "game/net/services/EventScheduleService.h"
#include "game/profile/rewards/VirtualItemReward.h"
#include "game/profile/rewards/ui/UniversalRewardIcon.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace glimmets
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using WorldsTest = WorldTest;

TEST_F(WorldsTest, EveryMissionHasItsLayoutsAndCanBeReached)
{
    for (const auto& [type, world] : Worlds().Worlds())
        EXPECT_TRUE(world->IsLoaded()) << EnumName(type);
    // Experience comes first, so that the player's level is no reason for a tile to stay locked.
    Me().AddPlayerXP(10'000'000, "Test");
    for (const auto& tile : Worlds().GetAllTilesEnumerator())
    {
        SCOPED_TRACE(tile->Id());
        // A guild tile is won on the server, in an event.
        EXPECT_TRUE(tile->IsUnlocked() || tile->IsGuildBattle());
        // Winning each tile right after its check is what opens the later ones. A tile that waited
        // for one listed behind it would still be locked at its turn and fail.
        tile->Stats().IncrementWins();
        EXPECT_FALSE(tile->Title().starts_with("MAP_"));
        EXPECT_THAT(Item<GameRulesDatabaseItem>().Keys(), Contains(tile->GetRuleSet()));
        EXPECT_FALSE(tile->LayoutData()->stages.empty());
        for (const auto& stage : tile->LayoutData()->stages)
            EXPECT_TRUE(stage && !stage->heroes.empty() && stage->villains.size() + stage->bosses.size() > 0);
    }
}

// Others run between the steps, so the worlds are loaded whole in one; the player is then bound to a world a step.
TEST_F(WorldsTest, TheWorldsLoadInOneStepAndAreBoundToThePlayerAWorldAStep)
{
    // Tells from outside which worlds are bound: PassivePlayStatus throws for a map that has no
    // player yet, and a world counts when none of its maps throws. An empty world would meet that
    // with nothing in it, so it is reported as a failure.
    const auto boundWorlds = [] {
        std::vector<EWorldType> bound;
        for (const auto& [type, world] : Worlds().Worlds())
        {
            const auto maps = world->Maps().GetValueEnumerator();
            EXPECT_FALSE(maps.empty());
            const auto isBound = [](const auto& map) {
                try
                {
                    map->PassivePlayStatus();
                    return true;
                }
                catch (const std::exception&)
                {
                    return false;
                }
            };
            if (std::ranges::all_of(maps, isBound))
                bound.push_back(type);
        }
        return bound;
    };
    const BattleDataManager* before = BattleManager::Data();
    Routine initialization = BattleManager::Initialize(&PlayerData());
    // The first step leaves the old data in place, so whatever runs between the steps goes on with
    // what it had.
    ASSERT_TRUE(initialization.Step());
    EXPECT_EQ(BattleManager::Data(), before);

    using enum EWorldType;
    const std::vector<std::vector<EWorldType>> afterEachStep = {
        {Campaign}, {Campaign, Guilds}, {Campaign, Guilds, Towers}};
    // The new worlds are swapped in and the campaign bound in the same step; guilds and towers
    // take one more each. With the step above that makes four that return true, and the fifth
    // returns false because the routine has ended.
    for (const auto& expected : afterEachStep)
    {
        ASSERT_TRUE(initialization.Step());
        EXPECT_NE(BattleManager::Data(), before);
        EXPECT_TRUE(Worlds().IsLoaded());
        EXPECT_EQ(boundWorlds(), expected);
    }
    EXPECT_FALSE(initialization.Step());
}

// A player in no guild must be able to win every hero's shards and every material; a shard also again, from a chest.
TEST_F(WorldsTest, EveryShardAndMaterialCanBeWonOutsideTheGuildEvents)
{
    // Takes the guild battles out of the tiles that can reward the item, so an empty result means
    // that nothing outside the guild events gives it.
    const auto sources = [](const std::string& item) {
        std::vector<std::string> tiles = Worlds().GetAllTilesRewardingEnumerator(item);
        std::erase_if(tiles, [](const std::string& tile) { return Tile(tile).IsGuildBattle(); });
        return tiles;
    };
    std::vector<std::string> items;
    for (const auto& [id, gummy] : Item<GummiesDatabaseItem>().Gummies)
        items.push_back("GUMMIES." + id);
    for (const std::string& id : Item<EvoMaterialDatabaseItem>().GetAllMaterials())
        items.push_back("EVOMATERIALS." + id);
    for (const std::string& id : Item<MaterialDatabaseItem>().GetAllMaterials())
        items.push_back("MATERIALS." + id);
    // With empty databases the loops below would have nothing to check and would pass.
    ASSERT_GT(items.size(), 30u);
    for (const std::string& item : items)
        EXPECT_FALSE(sources(item).empty()) << item;

    // The shards come again from the chest of a mission that gives them.
    const auto hasChest = [](const std::string& tile) {
        return std::ranges::any_of(Tile(tile).LayoutData()->stages, [](const auto& stage) {
            return std::ranges::any_of(stage->obstacles,
                                       [](const auto& prop) { return prop.tag == "break_treasureChest"; });
        });
    };
    // One tile is enough for a hero, but the same tile must both give the shards and have a chest
    // in one of its stages.
    for (const auto& [id, gummy] : Item<GummiesDatabaseItem>().Gummies)
        if (gummy.IsHero())
            EXPECT_TRUE(std::ranges::any_of(sources("GUMMIES." + id), hasChest)) << id;
}

TEST_F(WorldsTest, EveryStagePlacesOnlyActorsThatExist)
{
    // An actor is found by category and tag together, so a tag under the wrong category fails as
    // well. Bosses are looked up as villains.
    const auto expectKnown = [](const auto& placements, ActorCategory category) {
        for (const auto& placement : placements)
            EXPECT_TRUE(Item<ActorsDatabaseItem>().FindActor(category, placement.tag)) << placement.tag;
    };
    for (const auto& tile : Worlds().GetAllTilesEnumerator())
    {
        for (const auto& stage : tile->LayoutData()->stages)
        {
            expectKnown(stage->villains, ActorCategory::Villain);
            expectKnown(stage->bosses, ActorCategory::Villain);
            expectKnown(stage->obstacles, ActorCategory::Obstacle);
        }
    }
}

// A villain's weaknesses only inform the player, in the odds and on its card. Each class and role that it names must
// be one that some hero has, as they are compared exactly, and the first of each, which its card shows, must fit a
// hero together, or the card would send the player looking for one that does not exist.
TEST_F(WorldsTest, EveryVillainIsWeakAgainstAHeroThatItsCardNames)
{
    const auto& actors = Item<ActorsDatabaseItem>();
    std::vector<const ActorData*> heroes;
    for (const std::string& tag : actors.GetAllActorTagsForCategory(ActorCategory::Hero))
        heroes.push_back(&Require(actors.FindActor(ActorCategory::Hero, tag), tag.c_str()));
    const auto anyHero = [&](const auto& fits) {
        return std::ranges::any_of(heroes, [&](const ActorData* hero) { return fits(*hero); });
    };
    const auto unit = [](const ActorData& hero) -> const GlimmetAttributeSet& {
        return hero.Get<GlimmetAttributeSet>();
    };

    const std::vector<std::string> villains = actors.GetAllActorTagsForCategory(ActorCategory::Villain);
    ASSERT_GE(villains.size(), 10u);
    for (const std::string& tag : villains)
    {
        SCOPED_TRACE(tag);
        const auto* weakness =
            Require(actors.FindActor(ActorCategory::Villain, tag), tag.c_str()).TryGet<WeakAgainstAttributeSet>();
        ASSERT_TRUE(weakness);
        // Both lists need an entry before front() is called on them below, which is undefined for
        // an empty vector. An ASSERT ends the whole test, so the villains after a failing one are
        // not looked at.
        ASSERT_FALSE(weakness->classes.empty() || weakness->roles.empty());
        for (const std::string& type : weakness->classes)
            EXPECT_TRUE(anyHero([&](const ActorData& hero) { return unit(hero).type == type; })) << type;
        for (const std::string& role : weakness->roles)
            EXPECT_TRUE(anyHero([&](const ActorData& hero) { return unit(hero).role == role; })) << role;
        // One and the same hero has to meet the three conditions. The loops above can be satisfied
        // by two heroes, one with the class and another with the role, which would leave the
        // card's pair without a hero.
        EXPECT_TRUE(anyHero([&](const ActorData& hero) {
            return unit(hero).type == weakness->classes.front() && unit(hero).role == weakness->roles.front() &&
                   weakness->IsWeakAgainst(hero);
        }));
        // One that every hero counters would tell the player nothing.
        EXPECT_TRUE(anyHero([&](const ActorData& hero) { return !weakness->IsWeakAgainst(hero); }));
    }
}

TEST_F(WorldsTest, PrerequisitesLockATileUntilAnyOrAllAreWon)
{
    BaseMapData& map = Tile("Campaign.Map1.T1").Parent();
    EXPECT_THAT(map.GetAllUnlockedTiles(), ElementsAre("Campaign.Map1.T1"));

    const auto a = map.GetTile(0);
    const auto b = Worlds().GetTile("Campaign.Map1.T2");
    BaseTileData& tile = Tile("Towers.Spire.T1");
    tile.SetPreReqs(map, {a, b}, TileRefDTO::UnlockLogic::Any);
    // Under Any, winning b opens the tile although the lock named a, the first in the list.
    EXPECT_EQ(tile.GetReasonForLock(), a->Title());
    b->Stats().IncrementWins();
    EXPECT_TRUE(tile.IsUnlocked());

    // The list is turned round while b is already won. Under All, GetPreReqTile must then pass
    // over b and name a, the one still missing, and not simply the first entry.
    tile.SetPreReqs(map, {b, a}, TileRefDTO::UnlockLogic::All);
    EXPECT_EQ(tile.GetPreReqTile(), a);
    EXPECT_FALSE(tile.IsUnlocked());
    a->Stats().IncrementWins();
    EXPECT_TRUE(tile.IsUnlocked());
}

// The campaign opens on the first map whose way on is not won, and the last map has none.
TEST_F(WorldsTest, TheHighestPlayableMapFollowsTheWinsThatLeadOn)
{
    const auto& maps = Worlds().World(EWorldType::Campaign).Maps().GetValueEnumerator();
    ASSERT_GT(maps.size(), 1u);
    // Each turn wins just the one tile that leads on, so the campaign moves ahead with the other
    // missions of the map unwon.
    for (const auto& map : maps)
    {
        EXPECT_EQ(Worlds().GetHighestPlayableCampaign(), map->Id());
        const std::optional<std::string> exit = Worlds().GetTileUnlockingNextCampaign(map->Id());
        EXPECT_EQ(exit.has_value(), map != maps.back()) << map->Id();
        if (exit)
            Tile(*exit).Stats().IncrementWins();
    }
}

TEST_F(WorldsTest, RewardsAreRolledOncePerBattleAndTheFirstWinPaysOnce)
{
    BaseTileData& tile = Tile("Campaign.Map1.T1");
    const auto coins = [&] { return tile.GetRepeatRewards()->at("INVENTORY.CURRENCY"); };
    std::set<int> amounts;
    for (int battle = 0; battle < 8; ++battle)
    {
        // Reset makes room for a new battle's roll. Two reads without a Reset between them must
        // agree, while eight battles must give at least two different amounts; a roll that never
        // changed would leave one entry in the set.
        tile.Reset();
        EXPECT_EQ(coins(), coins());
        amounts.insert(coins());
    }
    EXPECT_GT(amounts.size(), 1u);

    EXPECT_TRUE(tile.GetFirstWinRewards()->contains("INVENTORY.HARD_CURRENCY"));
    // The limit of 99 is meant to cut nothing off, while 1 shows that the limit is kept. After the
    // win the list is shorter by exactly one, the prize that came from the first win alone.
    const size_t prizes = tile.GetMostSignificantPossibleRewards(99).size();
    EXPECT_EQ(tile.GetMostSignificantPossibleRewards(1).size(), 1u);
    tile.Stats().IncrementWins();
    EXPECT_EQ(tile.GetFirstWinRewards(), nullptr);
    EXPECT_EQ(tile.GetMostSignificantPossibleRewards(99).size(), prizes - 1);

    // The same prize goes by two names: the chest answers with the hero's tag, and the search for
    // tiles takes the id of the item.
    EXPECT_EQ(Tile("Campaign.Map1.T9").HeroTagRewardedByTreasureChest(), "combo");
    EXPECT_THAT(Worlds().GetAllTilesRewardingEnumerator("GUMMIES.SHARD_COMBO"), Contains("Campaign.Map1.T9"));
}

// The map's panel over a selected mission has room for everything that the mission can give, so that a player sees
// each thing that may come, and is given nothing that it left out.
TEST_F(WorldsTest, TheMissionPanelHasRoomForAllThatAMissionCanGive)
{
    const auto overlay = Instantiate(Resources::Load<SceneObject>("UI/BattleStart/Overlay"));
    overlay->GetComponent<BattleStartOverlay>()->Init({});
    // Inactive icons are counted too, as an icon may be hidden until it has a reward to show.
    const int icons = static_cast<int>(overlay->GetComponentsInChildren<UniversalRewardIcon>(Inactive::Include).size());
    ASSERT_GT(icons, 0);
    for (const auto& tile : Worlds().GetAllTilesEnumerator())
        EXPECT_LE(tile->GetMostSignificantPossibleRewards(1000).size(), static_cast<size_t>(icons)) << tile->Id();
}

// What the panel shows is what the battle can give: the first-win and every-win lists, the drops of the villains and
// obstacles that its stages place, and the chest's shards when a stage places the chest. Experience alone has no
// picture to show. Once the mission is won, what only its first win gave leaves the panel.
void ExpectEachPanelToShowWhatItsBattleCanGive(BattleDataManager& worlds, const std::function<void(BaseTileData&)>& win)
{
    using Ids = std::set<std::string>;
    // A null list adds nothing, which is what GetFirstWinRewards returns for a tile already won.
    const auto idsOf = [](const TileRewards::RolledRewards* list, Ids& into) {
        if (list)
            for (const auto& [id, amount] : *list)
                into.insert(id);
    };
    // Takes the ids that may drop, not the outcome of one roll, so the comparison does not depend
    // on luck.
    const auto dropsOf = [](const TileRewards::Drops& drops, Ids& into) {
        if (drops)
            into.insert(drops->GetAllPossibleIdsEnumerator().begin(), drops->GetAllPossibleIdsEnumerator().end());
    };
    const auto overlay = Instantiate(Resources::Load<SceneObject>("UI/BattleStart/Overlay"));
    overlay->GetComponent<BattleStartOverlay>()->Init({});
    const int icons = static_cast<int>(overlay->GetComponentsInChildren<UniversalRewardIcon>(Inactive::Include).size());
    // These rewards are no virtual items, so their type name is turned into the id that the
    // battle's lists use: CompleteMap1 becomes INVENTORY.COMPLETED_MAP1. A type found in neither
    // way keeps its bare name.
    const std::map<std::string, std::string> specialIds = {{"CompleteMap1", "INVENTORY.COMPLETED_MAP1"},
                                                           {"GuildEventCurrencyDef", "INVENTORY.EVENT_CURRENCY"},
                                                           {"GuildEventKeyDef", "INVENTORY.EVENT_KEY"}};
    // Asks for no more rewards than the panel has icons, so one that found no room would be
    // missing here and fail the comparison.
    const auto shown = [&](const BaseTileData& tile) {
        Ids ids;
        for (const RewardPtr& reward : tile.GetMostSignificantPossibleRewards(icons))
        {
            const auto item = std::dynamic_pointer_cast<VirtualItemReward>(reward);
            const auto special = specialIds.find(reward->TypeName());
            ids.insert(item ? item->AmbItemName() : special != specialIds.end() ? special->second : reward->TypeName());
        }
        return ids;
    };
    // Between guild events their items are neither shown nor given.
    const auto pictured = [](Ids ids) {
        // The set is a copy, so these erasures leave the caller's whole; the one for the repeated
        // rewards is needed again after the win.
        ids.erase("HeroXP");
        if (!GuildEventManager::RunningEvent())
            std::erase_if(ids, [](const std::string& id) { return id.starts_with("INVENTORY.EVENT_"); });
        return ids;
    };
    for (const auto& tile : worlds.GetAllTilesEnumerator())
    {
        SCOPED_TRACE(tile->Id());
        Ids first, every;
        idsOf(tile->GetFirstWinRewards(), first);
        idsOf(tile->GetRepeatRewards(), every);
        const auto& stages = tile->LayoutData()->stages;
        for (int stage = 0; stage < std::ssize(stages); ++stage)
        {
            // Drops are asked for only where the stage places someone to leave them, so a reward
            // list for a stage without villains does not count as something to be won.
            if (!stages[stage]->villains.empty() || !stages[stage]->bosses.empty())
                dropsOf(tile->GetVillainRewards(stage), every);
            if (!stages[stage]->obstacles.empty())
                dropsOf(tile->GetObstacleRewards(stage), every);
            for (const auto& prop : stages[stage]->obstacles)
                if (prop.tag == TileRewards::TREASURE_CHEST_OBSTACLE_ID)
                    dropsOf(tile->GetAllSpecificObstableRewards(prop.tag), every);
        }
        Ids all = every;
        all.insert(first.begin(), first.end());
        EXPECT_EQ(shown(*tile), pictured(all));
        // The caller decides how a win is recorded, as guild tiles need more than a count. Where
        // the tile still does not count as won, its first-win prizes remain due and the second
        // comparison is left out.
        win(*tile);
        if (tile->IsWon())
            EXPECT_EQ(shown(*tile), pictured(every));
    }
}

TEST_F(WorldsTest, TheMissionPanelShowsExactlyWhatTheBattleCanGive)
{
    ExpectEachPanelToShowWhatItsBattleCanGive(Worlds(), [](BaseTileData& tile) { tile.Stats().IncrementWins(); });
}

// While a guild event runs, its medals and keys are shown where its battles can give them.
class WorldsInAGuildEventTest : public WorldTest
{
protected:
    void SetUp() override
    {
        // The clock is set before the base SetUp, so that the worlds are loaded at a time when an
        // event can run. The guild is created before the event manager is initialised, and a
        // failed ASSERT in SetUp keeps googletest from running the test body.
        Clock::Set(DateTime::Parse("2020-01-04T04:31:00Z").ToUniversalTime());
        WorldTest::SetUp();
        NetworkManager::GuildsServer()->CreateGuild("Rollers", "", "", "en", JoinPolicy::Open, {}, {});
        ASSERT_TRUE(AwaitIdle());
        ASSERT_TRUE(Finish(GuildEventManager::Instance().Initialize()));
        ASSERT_TRUE(GuildEventManager::RunningEvent());
    }
};

// A guild mission counts as won once the guild's event says so.
TEST_F(WorldsInAGuildEventTest, TheMissionPanelShowsExactlyWhatTheBattleCanGive)
{
    // Counted so that the test cannot pass without having met a guild tile.
    int guildTiles = 0;
    ExpectEachPanelToShowWhatItsBattleCanGive(Worlds(), [&](BaseTileData& tile) {
        tile.Stats().IncrementWins();
        if (!tile.IsGuildBattle())
            return;
        // Reports the node to the event as completed once with one star; the win count above does
        // not settle it for a guild tile.
        GuildEventManager::Instance().OnNodeUpdated(tile.Id(), {tile.Id(), {{.starNumber = 1, .timesCompleted = 1}}});
        EXPECT_TRUE(tile.IsWon());
        ++guildTiles;
    });
    EXPECT_GT(guildTiles, 0);
}

TEST_F(WorldsTest, WinsStarsAndAutoPlayAreKeptAcrossStarts)
{
    BaseTileData& tile = Tile("Campaign.Map1.T1");
    tile.Stats().IncrementWins();
    // The stars of two battles are added together: (true, false, false) and then (false, false,
    // true) give True,False,True, so the second does not take the first star away.
    tile.Stats().EarnStars(true, false, false);
    tile.Stats().EarnStars(false, false, true);
    tile.UnlockPassivePlay();
    ASSERT_TRUE(Save());

    StartAgain();
    // The reference taken above belongs to the worlds from before the new start, so from here on
    // the tiles are looked up afresh.
    LoadWorlds();
    EXPECT_EQ(Tile("Campaign.Map1.T1").Stats().GetStarStatus().GetCommaSeparatedValues(), "True,False,True");
    EXPECT_TRUE(Tile("Campaign.Map1.T1").IsPassivePlayUnlocked());
    // Mission 2 is open because the win of mission 1 was restored. Auto play belongs to the single
    // tile, so it does not spread to mission 2.
    EXPECT_TRUE(Tile("Campaign.Map1.T2").IsUnlocked());
    EXPECT_FALSE(Tile("Campaign.Map1.T2").IsPassivePlayUnlocked());
}

TEST_F(WorldsTest, ATowerOpensAndClosesForEverAndIsNotOfferedWithoutASchedule)
{
    const auto tower = TowersMapData::AllTowerChallenges().front();
    // Ten years on the schedule must still turn, so one that ran out after a time would be
    // noticed.
    Clock::Skip(TimeSpan::FromDays(3650));
    Step(10);
    for (int change = 0; change < 4; ++change)
    {
        const bool wasOpen = tower->IsActive();
        // The extra minute puts the clock clearly past the change. Four rounds give two openings
        // and two closings, whichever state the tower starts in, and its first tile must follow
        // each time.
        Clock::Skip(tower->GetScheduleStatus()->timeToStatusChange + TimeSpan::FromMinutes(1));
        Step(10);
        EXPECT_NE(Worlds().IsTowerAvailable(tower->Id()), wasOpen);
        EXPECT_NE(Worlds().ShouldTileBeDisplayed(tower->GetTile(0)->Id()), wasOpen);
    }

    // With an empty schedule both calls must answer with nothing instead of failing.
    NetworkManager::EventSchedule()->Load({});
    EXPECT_FALSE(TowersMapData::GetCurrentId());
    EXPECT_FALSE(ChallengeUtils::GetActiveOrNextTowerEvent());
}

using MapBasicsTest = EngineTest;

TEST_F(MapBasicsTest, AHexIsFoundUnderEveryPointNearItsCentre)
{
    for (const char* text : {"0,0", "3,-2", "-4, 1", "1,5,7"})
    {
        const HexPosition hex = HexPosition::Parse(text);
        // The y is negated because FromPixelOffset counts it the other way from ToPixelOffset. The
        // three offsets are 0.42, 0.48 and about 0.41 long, and each point must still be rounded
        // to the same hex.
        const Vector2 centre(hex.ToPixelOffset().x, -hex.ToPixelOffset().y);
        for (const Vector2 offset : {Vector2(0.42f, 0), Vector2(0, -0.48f), Vector2(-0.3f, 0.28f)})
            EXPECT_EQ(HexPosition::FromPixelOffset(centre + offset, 1), hex) << text;
    }
    // In axial coordinates (1, 1) takes two steps, while (1, -1) would take one.
    EXPECT_EQ(HexPosition::At(0, 0).Distance({1, 1}), 2);
    // The second coordinate is compared first; by the first one, (0, 1) would come before (1, 0).
    EXPECT_LT(HexPosition::At(1, 0), HexPosition::At(0, 1));
    EXPECT_THROW(HexPosition::Parse("3"), FormatError);
}

TEST_F(MapBasicsTest, ACopyOfATileLeavesOutTheObstaclesThatDropNothing)
{
    const auto tile = FromJson<GuildsTileDTO>(Json::Parse(R"({"id": "Guilds.Event.N1", "stages": ["A"],
        "specificObstacleRewards": {"crate": null, "break_treasureChest": {"possibilites": [{"id": "GEMS.X"}]}},
        "starObjectives": {"requirements": [{"index": 6, "requiredScore": 2}]}})"));
    // The source keeps the null crate beside the chest, and it is the copy constructor that drops
    // it. A copy may therefore hold fewer obstacles than its source, while stages and star
    // objectives are carried over.
    ASSERT_EQ(tile.specificObstacleRewards.size(), 2);
    const GuildsTileDTO copy(tile);
    EXPECT_EQ(copy.specificObstacleRewards.Keys(), std::vector<std::string>{"break_treasureChest"});
    EXPECT_EQ(copy.stages, tile.stages);
    EXPECT_EQ(copy.starObjectives.value().requirements.at(0).requiredScore, 2);
    EXPECT_FALSE(copy.starPoints);
}

TEST_F(MapBasicsTest, ProgressNotesOutlastTheRunUntilTheirGroupIsTaken)
{
    using namespace ProgressFeedback;
    Queue::Instance().Enqueue(Group::HexTower, ProgressFeedback::Event::Completion, "A");
    Queue::Instance().Enqueue(Group::HexCampaign, ProgressFeedback::Event::Improvement, "B", "False,True,True");
    Queue::Instance().Reset(SingletonResetMode::Zozi);

    // Dequeue hands out a group's notes as a list and empties that group alone, so Peek then finds
    // nothing for the campaign but still finds the tower's note.
    EXPECT_EQ(Queue::Instance().Dequeue(Group::HexCampaign).value().at(0).extraInfo, "False,True,True");
    EXPECT_FALSE(Queue::Instance().Peek(Group::HexCampaign));
    EXPECT_TRUE(Queue::Instance().Peek(Group::HexTower));
}

} // namespace
} // namespace glimmets
