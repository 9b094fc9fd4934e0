#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/maps/data/BaseTileData.h"
#include "game/maps/data/BattleDataManager.h"
#include "support/BattleTest.h"

namespace glimmets
{
namespace
{

// Each hero alone, at one star and evolution and some levels above the foes, against the bosses of both towers with the
// same seeds: how many rounds it takes to win. A lost battle counts as the longest win seen, so that a hero who loses
// is not the fastest. The towers' bosses face every hero with a different element.
class HeroBalanceTest : public BattleTest
{
protected:
    HeroBalanceTest() : BattleTest("veteran") {}

    static constexpr std::array bosses{"Towers.Spire.T4", "Towers.Belfry.T5"};
    static constexpr int levelsAbove = 12;
    static constexpr int seeds = 3;
    static constexpr int battles = seeds * int(bosses.size());

    struct Figures
    {
        std::string rarity;
        int rounds = 0;
        int losses = 0;
    };

    Figures Measure(const std::string& hero)
    {
        LevelData& record = GlimmetManager::Instance().GetGlimmetLevelData(hero)->Data();
        record.starRating = 1;
        record.evoLevel = 1;
        Figures figures{.rarity = HeroLookup::Rarity(hero)};
        for (const char* boss : bosses)
            for (int seed = 1; seed <= seeds; ++seed)
            {
                record.level = BattleManager::Data()->GetTile(boss)->LevelRating() + levelsAbove - 1;
                Begin({.tile = boss, .squad = {hero}, .autoPlay = true}, seed);
                const bool won = PlayOut() == EBattleResult::WIN;
                figures.rounds += won ? Battle().stateData.roundCount : 0;
                figures.losses += won ? 0 : 1;
                Leave();
            }
        return figures;
    }
};

// GLIMMETS_CAMPAIGN=1 fights these too, as they take a few minutes.
TEST_F(HeroBalanceTest, NoHeroTakesTwiceAsLongAsAnotherAndRarerHeroesAreNoSlower)
{
    if (std::getenv("GLIMMETS_CAMPAIGN") == nullptr)
        GTEST_SKIP() << "GLIMMETS_CAMPAIGN is not set";
    std::map<std::string, Figures> heroes;
    for (const std::string& hero :
         Database::Instance().GetItem<ActorsDatabaseItem>().GetAllActorTagsForCategory(ActorCategory::Hero))
        heroes[hero] = Measure(hero);

    int longestWin = 0;
    for (const auto& [hero, figures] : heroes)
        if (figures.losses < battles)
            longestWin = std::max(longestWin, figures.rounds / (battles - figures.losses));
    const auto average = [&](const Figures& figures) {
        return float(figures.rounds + figures.losses * longestWin) / battles;
    };
    std::map<std::string, std::pair<float, int>> byRarity;
    float fastest = 1e9f;
    float slowest = 0;
    std::string table;
    for (const auto& [hero, figures] : heroes)
    {
        const float rounds = average(figures);
        fastest = std::min(fastest, rounds);
        slowest = std::max(slowest, rounds);
        byRarity[figures.rarity].first += rounds;
        ++byRarity[figures.rarity].second;
        table += fmt::format("{:<10} {:<10} {:>5.1f} rounds, {} lost\n", hero, figures.rarity, rounds, figures.losses);
    }
    const auto mean = [&](const std::string& rarity) {
        const auto& [sum, count] = byRarity.at(rarity);
        return sum / float(count);
    };
    for (const std::string rarity : {"Common", "Rare", "Epic", "Legendary"})
        table += fmt::format("{:<10} {:>5.1f} rounds\n", rarity, mean(rarity));
    std::cout << table;

    EXPECT_LT(slowest, 2 * fastest) << table;
    EXPECT_LE(mean("Rare"), mean("Common")) << table;
    EXPECT_LE(mean("Epic"), mean("Rare")) << table;
    EXPECT_LE(mean("Legendary"), mean("Epic")) << table;
}

} // namespace
} // namespace glimmets
