// A player who plays the campaign from a new account, one mission after another, with auto-play battles and only
// what the game gives it: the stamina it has, the rewards it wins, and, if allowed, the upgrades those pay for
// between missions (unlocking, feeding, stars, evolutions, gear and skills). It never buys anything. What it saw is in
// its report.
#pragma once

#include "game/heroes/detail/upgrades/HeroEvoPanel.h"
#include "support/BattleTest.h"

namespace glimmets
{

class BaseTileData;

class CampaignPlayer : public BattleTest
{
protected:
    struct Options
    {
        bool upgrades = true;
        // A mission lost this many times in a row sends it back to win an earlier one again for its rewards.
        int triesBeforeFarming = 3;
        int triesBeforeGivingUp = 1000;
        // It gives up once it has fought so many battles.
        int battleLimit = 400;
        // Seconds between two battles: choosing the mission, the results, the upgrades.
        float menuSeconds = 40;
    };

    struct Outcome
    {
        std::string tile;
        bool won = false;
        int survivors = 0;
        int rounds = 0;
        // The mission's stars after the battle: the best it has earned so far.
        int stars = 0;
        // Of play, from the account's start, when the battle ended.
        double playedSeconds = 0;
        int staminaLeft = 0;
        std::string squad;
    };

    CampaignPlayer() : BattleTest("") {}

    // Until every mission of those maps is won, or the limit is reached. Answers whether they all were.
    bool PlayMaps(int firstMap, int lastMap);
    // One battle of that tile with the current squad, after waiting for the stamina if need be.
    bool Fight(const BaseTileData& tile);
    // Spends what there is on the squad, and fields the best heroes.
    void Improve();

    std::vector<std::shared_ptr<BaseTileData>> MapTiles(int map) const;
    // The map's hardest mission, its last boss.
    std::shared_ptr<BaseTileData> LastBoss(int map) const;
    std::string Report() const;

    Options options;
    std::vector<std::string> squad;
    std::vector<Outcome> battles;
    double playedSeconds = 0;
    // Seconds spent waiting for stamina, in all and within the first hour of play.
    double waitedSeconds = 0;
    double waitedInFirstHour = 0;

private:
    void WaitForStamina(int cost);
    bool Request(const std::function<void()>& send);
    void UnlockHeroes();
    void PickSquad();
    void Evolve(const std::string& hero);
    // Makes the higher grades that an evolution lacks from the spare lower ones.
    void Fuse(const HeroEvoPanel::Costs& costs);
    void StarUp(const std::string& hero);
    void Equip(const std::string& hero);
    void Feed();
    void TrainSkills();
    void Farm(const BaseTileData& stuck);
    int Power(const std::string& hero) const;
};

} // namespace glimmets
