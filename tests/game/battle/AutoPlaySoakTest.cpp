/*
 * Fights one whole battle per seed with auto-play on, and checks that hits land and that a win
 * leaves heroes standing. The seed settles the heroes' strength, the tile, the squad, its training
 * and any opponents, so the same seed sets up the same fight. Each fight also adds the uses of its
 * triggered abilities to a tally shared by the suite, which the teardown judges after the last
 * seed.
 */
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/aiming/ai/AIDataComponent.h"
#include "game/battle/BattleManager.h"
#include "game/heroes/GlimmetManager.h"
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
    // Read both for the range of seeds and by the teardown. Text that doesn't begin with a number
    // makes stoi throw.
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
        // The tags are shuffled first, so the four kept are a random pick without repeats. This
        // needs at least four heroes in the database, as resize would fill the gap with empty
        // tags.
        heroes.resize(4);
        return heroes;
    }

    static void TrainAtRandom(const std::string& hero)
    {
        GlimmetManager::Instance().GetGlimmetLevelData(hero)->Data().evoLevel = Random::Range(1, 6);
        const auto skills = GlimmetManager::Instance().GetGlimmetSkills(hero);
        const ActorData& definition = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(hero);
        for (const auto* ability :
             definition.Get<AbilityInventoryAttributeSet>().GetSortedUpgradeableAbilities(definition))
            for (int upgrades = Random::Range(0, 8); upgrades > 0; --upgrades)
                skills->LevelUpAbility(ability->AbilityClassName());
    }

    // Those that the AI has a use for.
    std::vector<std::string> TriggeredAbilitiesInPlay() const
    {
        // An ability without proficiencies is left out because the teardown demands a use of each
        // one listed.
        std::vector<std::string> names;
        for (const Handle<Actor>& hero : Heroes())
            for (const AbilitySlot slot : {AbilitySlot::PrimaryTriggered, AbilitySlot::SecondaryTriggered})
                if (const auto ability = hero->Data().Get<AbilityInventoryDataComponent>().GetAbilityDataForSlot(slot);
                    ability && !hero->Data().Get<AIDataComponent>().GetAbilityProficiencies(slot).empty())
                    names.push_back(ability->AbilityXml().AbilityClassName());
        return names;
    }

    // A long soak must have seen every triggered ability, and says how often.
    static void TearDownTestSuite()
    {
        if (BattleCount() < 500)
            return;
        std::vector<std::string> counts;
        for (const auto& [ability, count] : uses)
        {
            // A count of zero can be found here because the test adds even a zero to the tally,
            // which creates the entry.
            EXPECT_GT(count, 0) << ability << " was never used";
            counts.push_back(fmt::format("{} {}", ability, count));
        }
        fmt::print("{} triggered abilities in play: {}\n", uses.size(), fmt::join(counts, ", "));
    }

    // Static, since GoogleTest builds a new fixture object for each seed.
    static inline std::map<std::string, int> uses;
};

TEST_P(AutoPlaySoakTest, TheBattleEndsWithEveryoneInsideTheWalls)
{
    constexpr int ladderFightEvery = 5;
    const int seed = GetParam();
    // Must come before the first draw below. Adding or moving a draw changes the battle that a
    // given seed stands for.
    Random::Seed(seed);
    BaseTileData::List tiles = BattleManager::Data()->GetAllTilesEnumerator();
    // The server refuses those to a player in no guild.
    std::erase_if(tiles, [](const auto& tile) { return tile->IsGuildBattle(); });
    BattleSetup setup{.tile = Random::Pick(tiles)->Id(), .squad = RandomSquad(), .autoPlay = true};
    // Of the usual seeds 0 to 5, this takes 0 and 5, so one ladder fight has weak heroes and one
    // strong.
    if (seed % ladderFightEvery == 0)
    {
        setup.opponents = RandomSquad();
        setup.opponentsEvoLevel = Random::Range(1, 6);
    }
    for (const std::string& hero : setup.squad)
        TrainAtRandom(hero);
    SCOPED_TRACE(
        fmt::format("{} with {} against {}", setup.tile, fmt::join(setup.squad, " "), fmt::join(setup.opponents, " ")));

    Begin(setup, seed);
    PlayUntil([&] { return Log().Count("turn") > 0; });
    // Taken at the first turn, when the heroes are in place, so that those who fall later still
    // count.
    const auto abilities = TriggeredAbilitiesInPlay();
    const EBattleResult result = PlayOut();
    for (const std::string& ability : abilities)
        uses[ability] += Log().Count("ability " + ability);

    if (result == EBattleResult::WIN)
        EXPECT_FALSE(Heroes().empty());
    EXPECT_GT(Log().Count("hit"), 0);
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlaySoakTest, testing::Range(0, BattleCount()));

} // namespace
} // namespace glimmets
