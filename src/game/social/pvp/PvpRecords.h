// Another player on the ladder, and the snapshot of a hero who defends them.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

struct Opponent
{
    static void Describe(Type<Opponent>& type);

    std::string id;
    std::string name;
    int rank = 0;
    int score = 0;
};

struct PvpSquadHeroData
{
    static void Describe(Type<PvpSquadHeroData>& type);

    std::string actorTag;
    // Counts from 0.
    int level = 0;
    int starRating = 1;
    int evoLevel = 1;
    // By gear slot.
    std::vector<std::optional<std::string>> equippedGearVirtualItemIDs{4};
    std::map<std::string, int> abilityLevels;
};

// By slot; a slot may be empty.
using PvpSquad = std::vector<std::optional<PvpSquadHeroData>>;

} // namespace glimmets
