/*
 * Gives a chest a reward that is fixed when the actor is configured and released when it dies. The
 * configuration hands the item to the data component, which then puts the matching hero's shard
 * into the model. On death the behaviour books the reward and sends the shard through the flight
 * of PrizeballBehavior. Taking the shard clears the component's handle, so the shard is either
 * flown to the HUD or returned to the pool at shutdown, not both.
 */
#include "game/battle/loot/TreasureChest.h"

#include "game/actors/combat/ElementDataComponent.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/loot/PrizeballBehavior.h"
#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/heroes/tables/StarRatingDatabaseItem.h"
#include "game/items/gummies/HeroStarShard.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/RewardFactory.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(TreasureChestVisuals, Component);
REGISTER_TYPE(TreasureChestDataComponent);
REGISTER_TYPE(TreasureChestBehaviour);

void TreasureChestConfiguration::ConfigureActor(Actor& actor) const
{
    ActorConfiguration::ConfigureActor(actor);
    // Has to happen before OnPostInitialize, which makes no shard while the reward is null.
    actor.Data().Get<TreasureChestDataComponent>().AssignRewardToDrop(reward);
}

void TreasureChestVisuals::Describe(Type<TreasureChestVisuals>& type)
{
    type.OptionalField("colorCollection", &TreasureChestVisuals::colorCollection);
    type.Field("shardLocator", &TreasureChestVisuals::shardLocator);
}

Handle<SceneObject> TreasureChestVisuals::CreateHeroShard(const std::string& heroTag) const
{
    const ActorData& hero = Database::Instance().GetItem<ActorsDatabaseItem>().GetActor(heroTag);
    if (colorCollection)
        colorCollection->ShowColorType(hero.Get<ElementAttributeSet>().originalElement);
    const auto shard = hero.InstantiateHeroStarShard(true);
    // Keeping the local values lets the shard take over the place and tilt of the locator.
    shard->GetTransform().SetParent(shardLocator, Keep::Local);
    shard->ConfigureForTreasureChest();
    return shard->GetObject();
}

void TreasureChestDataComponent::AssignRewardToDrop(const RewardedItem& item)
{
    // The cast gives null for a reward that is no virtual item; the chest then shows no shard and
    // drops nothing.
    rewardToDrop =
        std::dynamic_pointer_cast<VirtualItemReward>(RewardFactory::Create(item, ERewardSource::RepeatableMission));
}

void TreasureChestDataComponent::OnPostInitialize()
{
    // Inactive children are searched too, so a model that is switched off is still found.
    const auto visuals = MyActor()->GetComponentInChildren<TreasureChestVisuals>(Inactive::Include);
    if (!rewardToDrop || !visuals)
        return;
    const auto& ratings = Database::Instance().GetItem<StarRatingDatabaseItem>();
    const std::string hero = ratings.GetActorTagByRequiredGummyID(rewardToDrop->ItemSubType()).value_or("");
    // The shard is only for show, so the lack of one must not stop the stage from being filled.
    if (Database::Instance().GetItem<ActorsDatabaseItem>().DoesHeroExist(hero))
        heroShard = visuals->CreateHeroShard(hero);
}

void TreasureChestDataComponent::OnShutdown()
{
    // Empty once the chest has broken, so a shard in flight is not pulled back into the pool when
    // the actor shuts down.
    if (const Handle<SceneObject> shard = TakeHeroShard())
        shard->GetComponent<PrefabCacheInstance>()->ReturnToCache();
    rewardToDrop = nullptr;
}

void TreasureChestBehaviour::OnExecute(const ActorEvent&)
{
    const RewardPtr reward = DataSet().RewardToDrop();
    if (!reward)
        return;
    // Comes before the shard is looked at, so a chest that could show none still pays out.
    Game::user()->AddPendingReward(reward);
    if (const Handle<SceneObject> shard = DataSet().TakeHeroShard())
    {
        // It leaves the tilt of its locator behind.
        shard->GetTransform().SetParent(nullptr, Keep::Local);
        shard->GetTransform().SetPosition(MyActor()->GetTransform().Position());
        // A pooled shard may still carry the component from an earlier flight. A newly added one
        // flies with the defaults of its class, 0.6 seconds per phase.
        shard->GetOrAddComponent<PrizeballBehavior>()->StartSequence(*reward);
    }
}

} // namespace glimmets
