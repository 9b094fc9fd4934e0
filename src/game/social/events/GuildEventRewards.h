// What a battle of a guild event gives.
#pragma once

#include "game/profile/rewards/SpecialRewards.h"

namespace glimmets
{

class VirtualItemData;

/// An amount of one of the running event's own items. Making one while no event runs throws.
class GuildEventItemReward : public CountedReward
{
public:
    bool Has3DIcon() const override { return true; }
    void Grant() override;
    OptionalText Get3DIconPath() const override;
    Handle<SceneObject> Get3DIcon() const override;
    OptionalText Caption() const override;

protected:
    GuildEventItemReward(const std::string& itemId, int amount, ERewardSource source);

private:
    const VirtualItemData& itemData;
};

class GuildEventCurrencyReward : public GuildEventItemReward
{
public:
    GuildEventCurrencyReward(int amount, ERewardSource source);

    std::string TypeName() const override { return "GuildEventCurrencyDef"; }
};

class GuildEventKeyReward : public GuildEventItemReward
{
public:
    GuildEventKeyReward(int amount, ERewardSource source);

    std::string TypeName() const override { return "GuildEventKeyDef"; }
};

/// Points that the server has already counted, so it is only shown.
class GuildEventPointsReward : public CountedReward
{
public:
    using CountedReward::CountedReward;

    bool Has3DIcon() const override { return true; }
    void Grant() override {}
    Handle<SceneObject> Get3DIcon() const override;
};

class GuildEventScoreReward : public GuildEventPointsReward
{
public:
    using GuildEventPointsReward::GuildEventPointsReward;

    std::string TypeName() const override { return "GuildEventScoreDef"; }
    OptionalText Get3DIconPath() const override
    {
        return "UI/3D/Currency_Items/Prefabs/p_leaderboard_starPoints.prefab";
    }
    OptionalText Caption() const override;
};

class BossMobDamagedReward : public GuildEventPointsReward
{
public:
    using GuildEventPointsReward::GuildEventPointsReward;

    std::string TypeName() const override { return "BossMobDamageDef"; }
    OptionalText Get3DIconPath() const override
    {
        return "UI/3D/Currency_Items/Prefabs/p_rewards_bossMobDamage.prefab";
    }
    OptionalText Caption() const override;
};

} // namespace glimmets
