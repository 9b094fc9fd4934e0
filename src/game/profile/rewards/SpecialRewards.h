// The rewards that are more than an inventory item.
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

/// A reward of tier 0 that adds up with others of its own class.
class CountedReward : public RewardBase
{
public:
    CountedReward(int amount, ERewardSource source) : RewardBase(0, source), amount(amount) {}

    int Amount() const { return amount; }
    bool CombineWith(const RewardBase& other) override;

private:
    int amount;
};

class PlayerXPReward : public CountedReward
{
public:
    static constexpr const char* TexturePath = "Textures/UI/Rewards/PlayerXP.png";

    using CountedReward::CountedReward;

    std::string TypeName() const override { return "PlayerXP"; }
    bool HasTexture() const override { return true; }
    bool IsHidden() const override { return true; }
    void Grant() override;
    OptionalText GetTexturePath() const override { return TexturePath; }
    OptionalText Caption() const override;
};

/// XP for each hero of the current squad.
class HeroXPReward : public CountedReward
{
public:
    using CountedReward::CountedReward;

    std::string TypeName() const override { return "HeroXP"; }
    bool IsHidden() const override { return true; }
    void Grant() override;
};

/// Notes in the inventory that the first map is done.
class CompleteMap1Reward : public CountedReward
{
public:
    static constexpr const char* TexturePath = PlayerXPReward::TexturePath;

    using CountedReward::CountedReward;

    std::string TypeName() const override { return "CompleteMap1"; }
    bool HasTexture() const override { return true; }
    bool IsHidden() const override { return true; }
    void Grant() override;
    bool CombineWith(const RewardBase&) override { return false; }
    OptionalText GetTexturePath() const override { return TexturePath; }
    OptionalText Caption() const override { return ""; }
};

} // namespace glimmets
