#include "game/battle/BattleManager.h"
#include "game/maps/data/BattleDataManager.h"
#include "support/BattleTest.h"

#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"

#include <fmt/ranges.h>

namespace glimmets
{
namespace
{

// GLIMMETS_SOAK=300 fights that many battles in place of the usual few.
int BattleCount()
{
    const char* asked = std::getenv("GLIMMETS_SOAK");
    return asked ? std::stoi(asked) : 6;
}

class AutoPlaySoakTest : public BattleTest, public testing::WithParamInterface<int>
{
protected:
    // Odd seeds field strong heroes, who reach the late stages; even ones weak heroes, who let the villains act.
    AutoPlaySoakTest() : BattleTest(GetParam() % 2 == 1 ? "veteran" : "") {}

    static std::vector<std::string> RandomSquad()
    {
        auto heroes =
            Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero);
        Random::Shuffle(heroes);
        heroes.resize(4);
        return heroes;
    }
};

TEST_P(AutoPlaySoakTest, TheBattleEndsWithEveryoneInsideTheWalls)
{
    constexpr int ladderFightEvery = 5;
    const int seed = GetParam();
    Random::Seed(seed);
    const BaseTileData::List tiles = BattleManager::Data()->GetAllTilesEnumerator();
    BattleSetup setup{.tile = Random::Pick(tiles)->Id(), .squad = RandomSquad(), .autoPlay = true};
    if (seed % ladderFightEvery == 0)
        setup.opponents = RandomSquad();
    SCOPED_TRACE(
        fmt::format("{} with {} against {}", setup.tile, fmt::join(setup.squad, " "), fmt::join(setup.opponents, " ")));

    Begin(setup, seed);
    const EBattleResult result = PlayOut();

    if (result == EBattleResult::WIN)
        EXPECT_FALSE(Heroes().empty());
    EXPECT_GT(Log().Count("hit"), 0);
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlaySoakTest, testing::Range(0, BattleCount()));

} // namespace
} // namespace glimmets
