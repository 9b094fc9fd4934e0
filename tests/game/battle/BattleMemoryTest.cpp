#include "engine/platform/DeviceInfo.h"
#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "support/BattleTest.h"

#include <malloc.h>

namespace glimmets
{
namespace
{

// GLIMMETS_BATTLE_MEMORY=100 fights that many battles back to back in one game, and compares what the game holds
// after them with what it held after the first ten. Not run otherwise: it takes minutes, and means nothing under the
// sanitizers, whose allocator keeps freed memory aside.
int BattleCount()
{
    const char* asked = std::getenv("GLIMMETS_BATTLE_MEMORY");
    return asked ? std::stoi(asked) : 0;
}

struct Holding
{
    std::int64_t resident = 0;
    std::int64_t allocated = 0;
};

Holding Measure()
{
    return {.resident = DeviceInfo::UsedMemory(), .allocated = static_cast<std::int64_t>(mallinfo2().uordblks)};
}

class BattleMemoryTest : public BattleTest
{
protected:
    BattleMemoryTest() : BattleTest("veteran") {}

    // Campaign tiles taken from each map in turn, and every fifth a ladder fight, so that the first ten battles have
    // loaded every kind of arena that the later ones use, and what grows after them is what the battles leave behind.
    static std::vector<BattleSetup> Rotation()
    {
        constexpr size_t size = 10;
        constexpr size_t ladderFightEvery = 5;
        std::map<std::string, std::vector<std::string>> tilesByMap;
        for (const auto& tile : BattleManager::Data()->GetAllTilesEnumerator())
            if (tile->Id().starts_with("Campaign.") && !tile->IsGuildBattle())
                tilesByMap[tile->Parent().Id()].push_back(tile->Id());
        std::vector<BattleSetup> battles;
        for (size_t round = 0; battles.size() < size && round < 100; ++round)
            for (const auto& [map, tiles] : tilesByMap)
                if (round < tiles.size() && battles.size() < size)
                {
                    if (battles.size() % ladderFightEvery == ladderFightEvery - 1)
                        battles.push_back({.opponents = {"viking", "astro", "blizzard", "gaia"}, .autoPlay = true});
                    else
                        battles.push_back({.tile = tiles[round], .autoPlay = true});
                }
        return battles;
    }

    void Fight(const BattleSetup& setup, int seed)
    {
        auto& stamina = Game::user()->Gumption();
        const int cost = setup.opponents.empty() ? BattleManager::Data()->GetTile(setup.tile)->GumptionCost() : 0;
        if (!stamina.DoesUserHaveEnoughStamina(cost))
            stamina.AddStamina(cost, "Another battle of the memory test");
        Begin(setup, seed);
        PlayOut();
        EXPECT_GT(Log().Count("hit"), 0);
        Leave();
    }
};

TEST_F(BattleMemoryTest, AHundredBattlesHoldNoMoreThanTen)
{
    constexpr int warmUp = 10;
    const int count = BattleCount();
    if (count <= warmUp)
        GTEST_SKIP() << "Set GLIMMETS_BATTLE_MEMORY to more than " << warmUp << " battles";
    const std::vector<BattleSetup> battles = Rotation();
    ASSERT_EQ(battles.size(), warmUp);

    Holding afterWarmUp;
    for (int battle = 0; battle < count; ++battle)
    {
        const BattleSetup& setup = battles[battle % battles.size()];
        SCOPED_TRACE(fmt::format("battle {} on {}", battle + 1, setup.opponents.empty() ? setup.tile : "the ladder"));
        Fight(setup, battle + 1);
        if (battle + 1 == warmUp)
            afterWarmUp = Measure();
    }
    const Holding atEnd = Measure();
    std::cout << fmt::format("After {} battles: {:.1f} MB resident, {:.1f} MB allocated. After {}: {:.1f} MB "
                             "resident, {:.1f} MB allocated.\n",
                             warmUp, afterWarmUp.resident / 1e6, afterWarmUp.allocated / 1e6, count,
                             atEnd.resident / 1e6, atEnd.allocated / 1e6);
    EXPECT_LE(atEnd.resident, afterWarmUp.resident * 105 / 100);
    EXPECT_LE(atEnd.allocated, afterWarmUp.allocated * 105 / 100);
}

} // namespace
} // namespace glimmets
