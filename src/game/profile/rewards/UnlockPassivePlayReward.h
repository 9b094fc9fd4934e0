/*
 * Declares the reward that opens auto-play on a mission.
 */
#pragma once

#include "game/profile/rewards/RewardBase.h"

namespace glimmets
{

// The full type is needed only where the mission's methods are called.
class BaseTileData;

/// Lets the player leave one mission to auto-play from now on.
class UnlockPassivePlayReward : public RewardBase
{
public:
    static constexpr const char* TexturePath = "Textures/UI/Rewards/AutoPlay_Unlock.psd";

    // The mission must not be null: Grant and CombineWith use it unchecked.
    UnlockPassivePlayReward(std::shared_ptr<BaseTileData> mission, ERewardSource source)
        : RewardBase(0, source), mission(std::move(mission))
    {
    }

    std::string TypeName() const override { return "PassivePlayUnlock"; }
    bool HasTexture() const override { return true; }
    void Grant() override;
    bool CombineWith(const RewardBase& other) override;
    OptionalText GetTexturePath() const override { return TexturePath; }
    OptionalText Caption() const override;

private:
    // Shared, so the mission lives at least as long as the reward.
    std::shared_ptr<BaseTileData> mission;
};

} // namespace glimmets
