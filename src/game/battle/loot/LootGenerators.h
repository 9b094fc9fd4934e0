// What defeated villains and broken obstacles drop. Generators that share a table share its drop counts and caps.
#pragma once

#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

class PrizeballBehavior;
class RewardBase;
class WeightedReward;

class PrizeballGenerator
{
public:
    // The table may be null; otherwise it is reset.
    explicit PrizeballGenerator(std::shared_ptr<WeightedReward> table);

    // Null when nothing drops.
    std::shared_ptr<RewardBase> GetRandomDrop() const;

    // Empty for a tier that has no ball.
    static Handle<PrizeballBehavior> CreatePrizeball(const RewardBase& reward);
    static std::vector<std::string> GetAllPrefabPaths();

private:
    static constexpr auto prefabPathFormat = "Prizeballs/prizeball_tier_{0}.prefab";

    std::shared_ptr<WeightedReward> possibleRewards;
};

class PowerupGenerator
{
public:
    // The table may be null; otherwise it is reset.
    explicit PowerupGenerator(std::shared_ptr<WeightedReward> table = {});

    bool IsEmpty() const { return !possibleDrop; }
    // The power-up's actor tag.
    std::optional<std::string> GetRandomDropID() const;

private:
    std::shared_ptr<WeightedReward> possibleDrop;
};

// The power-ups of missions that have no table of their own. Its drop counts last for the whole run.
class GlobalPowerupGeneratorDatabaseItem : public FixedXmlDatabaseItem
{
public:
    const PowerupGenerator& GlobalObstaclePowerupGenerator() const { return generator; }

private:
    void LoadFromXML(const XmlNode& node) override;

    PowerupGenerator generator;
};

} // namespace glimmets
