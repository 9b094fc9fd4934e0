// Goes straight into a battle with any squad, for scripts, tests and benchmarks. In a boot scene it does so as soon as
// the game has started.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct BattleSetup
{
    static void Describe(Type<BattleSetup>& type);

    // A tile's id; not used in a ladder fight.
    std::string tile = "Campaign.Map1.T1";
    // They need not be owned.
    std::vector<std::string> squad{"viking", "astro", "blizzard", "gaia"};
    // The opposing heroes, which make it a ladder fight.
    std::vector<std::string> opponents;
    int opponentsEvoLevel = 1;
    bool autoPlay = false;
    // The squad's triggered abilities need not recharge.
    bool abilitiesReady = false;
    // A hero of the squad who falls as the first turn begins.
    std::string fallen;
};

class BattleShortcut : public Component
{
public:
    static void Describe(Type<BattleShortcut>& type);

    static bool HasGameStarted();
    static void Begin(const BattleSetup& setup);

private:
    void Update() override;

    BattleSetup battle;
};

} // namespace glimmets
