// Rewards as data files and the server describe them.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

/// A fixed `amount`, or with a `max` of 1 or more a random one. An empty id gives nothing.
struct RewardSpecDTO
{
    static void Describe(Type<RewardSpecDTO>& type);

    std::string id;
    int amount = 0;
    int min = 0;
    int max = 0;
};

struct RewardSpecWithWeightDTO : RewardSpecDTO
{
    static void Describe(Type<RewardSpecWithWeightDTO>& type);

    int weight = 0;
    /// 0 is no limit.
    int maxDrops = 0;
};

struct RewardListDefinitionDTO
{
    static void Describe(Type<RewardListDefinitionDTO>& type);

    std::string configName;
    std::optional<std::vector<RewardSpecDTO>> rewards;
};

struct WeightedRewardDefinitionDTO
{
    static void Describe(Type<WeightedRewardDefinitionDTO>& type);

    std::string configName;
    /// Spelled as the data has it.
    std::optional<std::vector<RewardSpecWithWeightDTO>> possibilites;
};

enum class ERewardType
{
    HeroXP,
    SquadXP,
    Currency,
    Hard_Currency,
    Summon,
    Hard_Summon,
    Gumption,
    GumptionMax,
    GumptionRefill,
    Material,
    Gear,
    Gummy,
    EvoMaterial,
    Shard,
    Hero,
    PrizePack,
    GuildEventBossMob,
    GuildEventPlayerLeaderboard,
    GuildEventGuildLeaderboard
};
ENUM_NAMES(ERewardType, HeroXP, SquadXP, Currency, Hard_Currency, Summon, Hard_Summon, Gumption, GumptionMax,
           GumptionRefill, Material, Gear, Gummy, EvoMaterial, Shard, Hero, PrizePack, GuildEventBossMob,
           GuildEventPlayerLeaderboard, GuildEventGuildLeaderboard)

/// An item that the server gives, in a mail or for a rank.
struct RewardedDTO
{
    static void Describe(Type<RewardedDTO>& type);

    ERewardType type = ERewardType::HeroXP;
    std::string id;
    int amount = 0;
    int tier = 0;
};

/// The rewards of `quantity` ranks, from `start` on.
struct RewardTierDTO
{
    static void Describe(Type<RewardTierDTO>& type);

    int start = 0;
    int quantity = 0;
    std::vector<RewardedDTO> rewards;
};

} // namespace glimmets
