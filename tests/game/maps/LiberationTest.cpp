/*
 * Tests the liberation map from the game's side, with its tiles, battles and event, and then the
 * simulator that answers it. The LiberationMap tests initialize the Liberation singleton, act
 * through a tile or battle provider and read back what the providers publish. The
 * LiberationSimulator tests talk to FakeServer directly with a handler of their own. Replies come
 * with a delay, so a test has to call RunFor or AwaitIdle between an action and its check.
 */
#include "game/maps/liberation/Liberation.h"

#include "engine/core/Clock.h"
#include "game/heroes/SquadManager.h"
#include "game/maps/liberation/FakeServer.h"
#include "game/profile/ItemIds.h"
#include "support/PlayerTest.h"

namespace glimmets::LiberationServer
{
namespace
{

// Everything a provider publishes, in order.
template <class T>
struct Heard : Tracked
{
    // Empty values are kept as well, since a provider publishes one when its data goes away.
    std::vector<std::optional<T>> values;
    // The lambda captures this, so a Heard has to stay where it is while subscribed; a copy's
    // handler would still write to the first one.
    typename ServerBroker::LiveDataProvider<T>::Handler handler{
        this, [this](const std::optional<T>& value) { values.push_back(value); }};
};

// Relies on a provider handing its present value to a new handler during the subscription itself.
// Without that, values would be empty and back() would have nothing to return.
template <class T>
std::optional<T> Current(ServerBroker::LiveDataProvider<T>& provider)
{
    Heard<T> heard;
    provider.SubscribeToData(heard.handler);
    provider.UnsubscribeFromData(heard.handler);
    return heard.values.back();
}

class LiberationMap : public PlayerTest
{
protected:
    void SetUp() override
    {
        // The player has to be set up before Liberation starts asking for data. Waiting for idle
        // afterwards lets the first answers arrive, so each test begins with a filled map.
        PlayerTest::SetUp();
        liberation.Initialize();
        AwaitIdle();
    }

    // For tiles that should exist. A test that expects none asks the map directly, which answers
    // null.
    TileDataProvider& Tile(HexPosition position) const
    {
        return Require(liberation.Map().GetTileDataProvider(position), "tile");
    }

    Liberation& liberation = Liberation::Instance();
};

TEST_F(LiberationMap, AWonBattleGivesTheTileToThePlayersNation)
{
    TileDataProvider& tile = Tile({0, -2});
    EXPECT_EQ(Current(tile).value().Defenders->NationID, "Temp_Nation_M");
    EXPECT_FALSE(Current(tile)->Defenders->IsScumBattle());
    // Its nation holds another tile, as a nation's last is never taken.
    Server().Transact([](server::Context& context) {
        // This row goes into the server's own table, not into the game's map.
        context.db.Execute("INSERT INTO liberated_tiles VALUES ('0,-1', 'Temp_Nation_M')");
    });

    // The battle is there after the server's reply, hence the run before it is read.
    tile.TryStartBattle();
    RunFor(1);
    const std::shared_ptr<BattleStatusData> battle = liberation.Battle().CurrentLocalBattle();
    ASSERT_TRUE(battle);
    // The simulator numbers its battles upwards from 77771, so the first battle of a test can be
    // looked up by this number.
    EXPECT_EQ(battle->SerialNumber, 77771);
    EXPECT_EQ(battle->TilePosition, HexPosition(0, -2));
    // Starting the battle has also switched the player to another squad.
    EXPECT_EQ(SquadManager::Instance().currentSquadID(), ESquadIndex::SizeThree);
    EXPECT_FALSE(SquadManager::Instance().currentSquad()->GetHeroes().empty());

    // The subscription itself brings the first value, the battle in progress without rewards.
    Heard<BattleStatusData> status;
    liberation.Battle().GetBattleStatusDataProvider(77771).SubscribeToData(status.handler);
    EXPECT_EQ(status.values.back()->Result, BattleStatusData::BattleResult::InProgress);
    EXPECT_FALSE(status.values.back()->Rewards);
    // The first reply is lost, and the game sends the result again.
    AddFault({.kind = server::Fault::Kind::DropReply, .match = "endBattle"});
    liberation.Battle().RecordLocalBattleResult(true);
    AwaitIdle();
    // Shows that the fault really struck; otherwise the test would pass without any resending.
    EXPECT_EQ(Server().GetFaults().Struck(), 1);

    // One value from the subscription and one from the result: although the result was sent twice,
    // the victory is published once.
    ASSERT_EQ(status.values.size(), 2u);
    EXPECT_EQ(status.values.back()->Result, BattleStatusData::BattleResult::Victory);
    const std::vector<Reward>& rewards = status.values.back()->Rewards.value();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].ID, ItemIds::SoftCurrency);
    EXPECT_THAT(rewards[0].Amount, testing::AllOf(testing::Ge(30), testing::Lt(225)));
    EXPECT_THAT(rewards[1].ID, testing::StartsWith("SHARD_"));

    const std::string nation = Current(liberation.Players().GetLocalPlayerDataProvider()).value().NationMembership;
    EXPECT_EQ(Current(tile)->Defenders->NationID, nation);
    // The server's table has to agree with the game's own view of the tile.
    Server().Transact([&](server::Context& context) {
        EXPECT_EQ(context.db.Scalar("SELECT nation FROM liberated_tiles WHERE position = '0,-2'").Text(), nation);
    });
    // A tile just taken has the player's nation but still counts as held by villains.
    EXPECT_TRUE(Current(tile)->Defenders->IsScumBattle());
    // The simulator holds the same garrison.
    EXPECT_EQ(FakeServer::Instance().GetDefendersForTile({0, -2}), Current(tile)->Defenders);

    // A battle number that was not given out throws, whereas an unknown tile position gives null.
    EXPECT_THROW(liberation.Battle().GetBattleStatusDataProvider(1), KeyNotFoundError);
}

// The server restarts while the battle is fought, on the same port and store: the game's report still takes the tile,
// as the server keeps which tiles it showed.
TEST_F(LiberationMap, ABattleFoughtAcrossARestartOfTheServerStillTakesItsTile)
{
    Tile({1, -1}).TryStartBattle();
    RunFor(1);
    ASSERT_TRUE(liberation.Battle().CurrentLocalBattle());
    // The port has to be read while the first server still runs. Set in the options, it gives the
    // next server the same address, so the game's connection details still hold.
    options.listen.port = Server().Port();
    StopServer();
    // Called for its effect: it brings a server up again after the stop.
    Server();

    // The battle began before the restart and is reported after it, so the game and the new server
    // have to agree on the tile without the old server's memory.
    liberation.Battle().RecordLocalBattleResult(true);
    ASSERT_TRUE(AwaitIdle());
    Heard<BattleStatusData> status;
    liberation.Battle().GetBattleStatusDataProvider(77771).SubscribeToData(status.handler);
    EXPECT_EQ(status.values.back()->Result, BattleStatusData::BattleResult::Victory);
    const std::string nation = Current(liberation.Players().GetLocalPlayerDataProvider()).value().NationMembership;
    EXPECT_EQ(Current(Tile({1, -1}))->Defenders->NationID, nation);
    Server().Transact([&](server::Context& context) {
        EXPECT_EQ(context.db.Scalar("SELECT nation FROM liberated_tiles WHERE position = '1,-1'").Text(), nation);
    });
}

TEST_F(LiberationMap, TheEventEndsNineDaysAndAFifthAfterItsDataArrives)
{
    const EventData event = Current(liberation.Event().GetEventDataProvider()).value();
    EXPECT_EQ(event.DisplayTitle, "Liberation");
    // The tolerance of 0.001 days is about 86 seconds, which leaves room for the time that the
    // setup takes.
    EXPECT_NEAR((event.EndTime - Clock::Now()).TotalDays(), 9.2, 0.001);
    // The end falls on a whole second.
    EXPECT_EQ(event.EndTime.Millisecond(), 0);
    EXPECT_EQ(Current(liberation.Map().GetMapDataProvider()).value().Tiles.size(), 28u);
}

TEST_F(LiberationMap, TheSimulatorHasTheMapAskWhoHoldsEachTileEveryFewSeconds)
{
    TileDataProvider& tile = Tile({0, 2});
    // Current returns a copy of the tile, but its Defenders is a pointer, so this changes the
    // garrison that the map itself holds. The check below passes once an answer has replaced it.
    Current(tile)->Defenders->NationID = "stale";

    // One second past the threshold, so that the timer has surely fired.
    RunFor(FakeServer::requestTileDetailsTimerThreshold + 1);
    AwaitIdle();
    EXPECT_EQ(Current(tile)->Defenders->NationID, "Temp_Nation_H");
}

// Providers of tiles that stay are the same objects afterwards, so their subscribers need not
// subscribe again.
TEST_F(LiberationMap, ANewGeographyKeepsTheProvidersOfTilesThatStay)
{
    TileDataProvider& kept = Tile({0, -2});
    Heard<TileData> keptTile;
    Heard<TileData> goneTile;
    kept.SubscribeToData(keptTile.handler);
    Tile({5, 1}).SubscribeToData(goneTile.handler);
    // Drops what the subscriptions themselves brought, so the counts below begin with the new
    // geography.
    keptTile.values.clear();
    goneTile.values.clear();

    liberation.Map().SetMapGeography({{0, 0}, {0, -2}});
    // Compares addresses: an equal but new provider would fail here.
    EXPECT_EQ(&Tile({0, -2}), &kept);
    EXPECT_EQ(liberation.Map().GetTileDataProvider({5, 1}), nullptr);
    ASSERT_EQ(goneTile.values.size(), 1u);
    EXPECT_FALSE(goneTile.values[0]);
    ASSERT_EQ(keptTile.values.size(), 1u);
    // A kept tile loses its data too and hears an empty value first; its details follow after the
    // wait below.
    EXPECT_FALSE(keptTile.values[0]);
    EXPECT_EQ(Current(liberation.Map().GetMapDataProvider())->Tiles.size(), 2u);

    AwaitIdle();
    ASSERT_EQ(keptTile.values.size(), 2u);
    EXPECT_EQ(keptTile.values[1]->ModelID, "high");
    EXPECT_EQ(keptTile.values[1]->ModelMaterialID(), "earth");
    // Still the one empty value, as a tile that has left the map gets no new details.
    EXPECT_EQ(goneTile.values.size(), 1u);
}

TEST_F(LiberationMap, GarrisonsAreSetAndPolledThroughTheSimulator)
{
    TileDataProvider& tile = Tile({1, 0});
    // No squads, a nation and the rating 2. The checks below compare pointers, so they ask for
    // this very object and not for an equal one.
    const auto garrison = std::make_shared<DefendersData>(DefendersData{{}, "Temp_Nation_W", 2});
    tile.SetDefenders(garrison);
    RunFor(1);
    EXPECT_EQ(FakeServer::Instance().GetDefendersForTile({1, 0}), garrison);
    EXPECT_EQ(Current(tile)->Defenders, garrison);

    // News of a tile that is not on the map changes nothing.
    Heard<TileData> heard;
    tile.SubscribeToData(heard.handler);
    ServerMessage::GetDefendersDataResponse stray;
    stray.Defenders.emplace_back(HexPosition(9, 9), garrison);
    liberation.IncomingServerMessageDispatcher(stray);
    // The one value is from the subscription; the stray message has added none and has not created
    // a tile either.
    EXPECT_EQ(heard.values.size(), 1u);
    EXPECT_EQ(liberation.Map().GetTileDataProvider({9, 9}), nullptr);

    tile.PollDefendersData();
    RunFor(1);
    // A poll publishes even when the garrison is the one already known, so listeners should expect
    // repeats.
    EXPECT_EQ(heard.values.size(), 2u);
    EXPECT_EQ(heard.values.back()->Defenders, garrison);
}

using LiberationSimulator = PlayerTest;

// Asks five things in a row and lets time pass afterwards, so the order of the answers can be
// compared with the order of the questions.
TEST_F(LiberationSimulator, AnswersInTheOrderAskedAfterShortDelays)
{
    std::vector<std::string> heard;
    std::vector<int> serials;
    Tracked listener;
    FakeServer& server = FakeServer::Instance();
    // Notes two kinds of message. The answer to the event request is therefore not in the list,
    // whether or not it has come.
    server.Initialize({&listener, [&](const ServerBroker::IServerMessage& message) {
                           if (const auto* battle = dynamic_cast<const ServerMessage::StartBattleResponse*>(&message))
                           {
                               serials.push_back(battle->BattleSerialNumber);
                               // The exclamation mark tells a villains' tile from a nation's in a
                               // single string.
                               heard.push_back(battle->LocationElement +
                                               (battle->Defenders->IsScumBattle() ? "!" : ""));
                           }
                           else if (dynamic_cast<const ServerMessage::GetPlayerDataResponse*>(&message))
                               heard.push_back("player");
                       }});
    server.PushClientRequest(ServerRequest::GetPlayerData(0));
    server.PushClientRequest(ServerRequest::StartBattle({0, 0}));
    server.PushClientRequest(ServerRequest::StartBattle({0, -2}));
    server.PushClientRequest(ServerRequest::StartBattle({40, 40}));
    server.PushClientRequest(ServerRequest::GetEventData());
    // Nothing is answered within the call itself, so a handler need not expect to be called while
    // it is still sending.
    EXPECT_TRUE(heard.empty());

    RunFor(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"player", "scum!", "earth"}));
    // The position {40, 40} is off the map: it gets no battle and uses up no number.
    EXPECT_EQ(serials, (std::vector<int>{77771, 77772}));
}

TEST_F(LiberationSimulator, OwnershipChangesOnlyWhenTheNationDoes)
{
    *FakeServer::LocalPlayerNation = "Temp_Nation_J";
    FakeServer& server = FakeServer::Instance();
    int changes = 0;
    Tracked listener;
    server.Initialize({&listener, [&](const ServerBroker::IServerMessage& message) {
                           changes += dynamic_cast<const ServerMessage::TileOwnershipChanged*>(&message) != nullptr;
                       }});

    // This nation holds the tile already, so nothing is announced. The two calls after it do
    // change hands, which makes the 2 below.
    server.ChangeTileOwnership({0, -2}, "Temp_Nation_M");
    server.ChangeTileOwnership({0, -1}, "Temp_Nation_J");
    server.ChangeTileOwnership({0, 0}, "Temp_Nation_S");
    RunFor(1);
    EXPECT_EQ(changes, 2);
    // The tile given to the local player's nation is held by villains, while the one given to
    // another nation gets squads to defend it.
    EXPECT_TRUE(server.GetDefendersForTile({0, -1})->IsScumBattle());
    EXPECT_FALSE(server.GetDefendersForTile({0, 0})->IsScumBattle());
    // One tile from the start and the one just given.
    EXPECT_EQ(server.NumTilesOccupiedByNation("Temp_Nation_S"), 2);
}

TEST_F(LiberationSimulator, TheStrongestNeverAttackAndALastTileIsSafe)
{
    FakeServer::LocalPlayerNation->clear();
    FakeServer& server = FakeServer::Instance();
    // Starts with a blank entry on purpose: it is not in the result, so the call replaces the list
    // rather than adding to it.
    FakeServer::Tiles tiles{FakeServer::FakeTileData()};
    server.GetPotentialAttackersList(tiles);
    std::vector<std::string> attackers;
    for (const FakeServer::FakeTileData& tile : tiles)
        attackers.push_back(tile.Defenders->NationID);
    EXPECT_EQ(attackers,
              (std::vector<std::string>{"Temp_Nation_S", "Temp_Nation_H", "Temp_Nation_W", "Temp_Nation_J"}));

    std::vector<HexPosition> targets;
    // Fills the same list again, now with target tiles around {0, -1}.
    server.FindAdjacentTargetTiles({0, -1}, "Temp_Nation_H", tiles);
    for (const FakeServer::FakeTileData& tile : tiles)
        targets.push_back(tile.Pos);
    // The tile {0, -2} is a neighbour as well but is not among the targets, as it is the last one
    // of Temp_Nation_M.
    EXPECT_EQ(targets, (std::vector<HexPosition>{{1, -1}, {-1, 0}, {0, 0}, {-1, -1}}));
}

// A garrison is a nation's when it has both a nation and a squad list; if either is missing,
// villains fight.
TEST(LiberationGarrison, IsFoughtByVillainsWithoutSquadsOrWithoutANation)
{
    // One squad without heroes is enough, as the heroes in it are not looked at.
    const std::vector<DefendersData::Squad> oneSquad(1);
    EXPECT_TRUE((DefendersData{std::nullopt, "Temp_Nation_M"}.IsScumBattle()));
    EXPECT_TRUE((DefendersData{oneSquad, ""}.IsScumBattle()));
    EXPECT_FALSE((DefendersData{oneSquad, "Temp_Nation_M"}.IsScumBattle()));

    // A copy always has a squad list, so only its nation decides.
    const DefendersData copy = DefendersData{std::nullopt, "Temp_Nation_M", 3}.Clone();
    ASSERT_TRUE(copy.Squads);
    // The copy turns a missing list into an empty one. The same data is a villains' garrison
    // before the copy and a nation's after it, so the question should be asked of the original.
    EXPECT_TRUE(copy.Squads->empty());
    EXPECT_FALSE(copy.IsScumBattle());
    EXPECT_EQ(copy.ScumRating, 3);
}

} // namespace
} // namespace glimmets::LiberationServer
