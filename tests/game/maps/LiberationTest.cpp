#include "game/maps/liberation/Liberation.h"

#include "game/maps/liberation/FakeServer.h"
#include "support/PlayerTest.h"

namespace glimmets::LiberationServer
{
namespace
{

using LiberationMap = PlayerTest;

TEST_F(LiberationMap, AWonBattleGivesTheTileToThePlayersNation)
{
    Liberation& liberation = Liberation::Instance();
    liberation.Initialize();
    AwaitIdle();
    const TileDataProvider& tile = Require(liberation.Map->GetTileDataProvider({0, -2}), "tile");
    EXPECT_FALSE(tile.GetData().value().Defenders->IsScumBattle());

    tile.TryStartBattle();
    RunFor(1);
    EXPECT_EQ(Require(liberation.Battle->CurrentLocalBattle(), "battle").SerialNumber, 77771);
    liberation.Battle->RecordLocalBattleResult(true);
    AwaitIdle();
    EXPECT_EQ(liberation.Battle->CurrentLocalBattle()->Result, BattleStatusData::BattleResult::Victory);

    const std::string nation = liberation.Players->localPlayerProvider.GetData().value().NationMembership;
    tile.GetData()->Defenders->NationID = "stale";
    liberation.Map->OnRequestTileStateSummaries();
    AwaitIdle();
    EXPECT_EQ(tile.GetData()->Defenders->NationID, nation);
    EXPECT_TRUE(tile.GetData()->Defenders->IsScumBattle());
}

TEST_F(LiberationMap, TheStrongestNeverAttackAndALastTileIsSafe)
{
    FakeServer::LocalPlayerNation->clear();
    const FakeServer& server = FakeServer::Instance();
    const FakeServer::Tiles attackers = server.GetPotentialAttackersList();
    ASSERT_EQ(attackers.size(), 4u);
    EXPECT_EQ(attackers.front().Defenders->NationID, "Temp_Nation_S");
    EXPECT_EQ(server.FindAdjacentTargetTiles({0, -1}, "Temp_Nation_H").size(), 4u);
}

} // namespace
} // namespace glimmets::LiberationServer
