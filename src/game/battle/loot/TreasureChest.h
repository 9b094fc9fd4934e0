// An obstacle that shows a hero's shard, rolled before the battle, and gives it up when it breaks.
#pragma once

#include "game/actors/core/BehaviourBase.h"
#include "game/actors/creation/ActorConfiguration.h"
#include "game/profile/rewards/VirtualItemReward.h"

namespace glimmets
{

class UIColorWidgetCollection;

class TreasureChestConfiguration : public ActorConfiguration
{
public:
    TreasureChestConfiguration(RewardedItem reward, Vector3 position, Quaternion rotation, Handle<Transform> parent)
        : ActorConfiguration(position, rotation, std::move(parent)), reward(std::move(reward))
    {
    }

    void ConfigureActor(Actor& actor) const override;

private:
    RewardedItem reward;
};

// In the chest's model.
class TreasureChestVisuals : public Component
{
public:
    static void Describe(Type<TreasureChestVisuals>& type);

    // A pooled instance, on the locator.
    Handle<SceneObject> CreateHeroShard(const std::string& heroTag) const;

private:
    Handle<UIColorWidgetCollection> colorCollection;
    Handle<Transform> shardLocator;
};

class TreasureChestDataComponent : public DataComponent
{
public:
    void AssignRewardToDrop(const RewardedItem& item);
    const std::shared_ptr<VirtualItemReward>& RewardToDrop() const { return rewardToDrop; }
    Handle<SceneObject> TakeHeroShard() { return std::exchange(heroShard, nullptr); }

private:
    // By then the chest has its model.
    void OnPostInitialize() override;
    void OnShutdown() override;

    std::shared_ptr<VirtualItemReward> rewardToDrop;
    Handle<SceneObject> heroShard;
};

class TreasureChestBehaviour : public DataAttachedBehaviourBase<TreasureChestDataComponent>
{
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::none; }
    void SubscribeToExecuteEvents() override { SubscribeToDirectEvent<ActorEvents::ActorDeath>(); }
    void OnExecute(const ActorEvent& event) override;
};

} // namespace glimmets
