#include "game/maps/CampaignPlayer.h"

#include "game/maps/data/BaseTileData.h"

namespace glimmets
{
namespace
{

// GLIMMETS_CAMPAIGN=1 plays the whole campaign through, which takes some minutes; without it, only its start.
bool WholeCampaign()
{
    return std::getenv("GLIMMETS_CAMPAIGN") != nullptr;
}

constexpr int firstMap = 0;
constexpr int lastMap = 2;

TEST_F(CampaignPlayer, ANewAccountWinsItsFirstMissionsWithoutWaitingOrSpending)
{
    options.upgrades = false;
    const auto tiles = MapTiles(firstMap);
    for (size_t i = 0; i < 5; ++i)
        ASSERT_TRUE(Fight(*tiles[i])) << Report();
    EXPECT_EQ(waitedSeconds, 0) << Report();
}

TEST_F(CampaignPlayer, WhatANewAccountEarnsWinsTheFirstMapAndThenTheWholeCampaign)
{
    if (!WholeCampaign())
        GTEST_SKIP() << "GLIMMETS_CAMPAIGN is not set";
    EXPECT_TRUE(PlayMaps(firstMap, firstMap)) << Report();
    EXPECT_TRUE(PlayMaps(firstMap + 1, lastMap)) << Report();
    EXPECT_EQ(waitedInFirstHour, 0) << Report();
    std::cout << Report();
}

// The squad that a new account starts with, levelled by its battles alone, with nothing spent on it and nothing won
// again for its rewards, gets through the maps but not past their last boss.
TEST_F(CampaignPlayer, TheStartingSquadWithoutUpgradesLosesTheLastBoss)
{
    if (!WholeCampaign())
        GTEST_SKIP() << "GLIMMETS_CAMPAIGN is not set";
    options.upgrades = false;
    options.triesBeforeFarming = 1000;
    options.triesBeforeGivingUp = 3;
    PlayMaps(firstMap, lastMap);
    for (const auto& tile : MapTiles(firstMap))
        EXPECT_TRUE(tile->IsWon()) << tile->Id();
    // Had it been stopped sooner, it would face the boss as it stands.
    const auto lastBoss = LastBoss(lastMap);
    for (int tries = 0; tries < 3 && !lastBoss->IsWon(); ++tries)
        Fight(*lastBoss);
    EXPECT_FALSE(lastBoss->IsWon()) << Report();
    std::cout << Report();
}

} // namespace
} // namespace glimmets
