#include "game/data/Database.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/profile/rewards/ItemRewardKind.h"

namespace glimmets
{

namespace
{

/// A hero can be named as a reward, but that gives nothing: heroes are only unlocked from their shards.
class HeroRewardKind : public ItemRewardKind
{
public:
    bool Exists(const std::string& itemName) const override
    {
        return Database::Instance().GetItem<ActorsDatabaseItem>().DoesHeroExist(itemName);
    }

    void Grant(const VirtualItemReward&) const override {}
};

const ItemRewardKind::Registration<HeroRewardKind> heroRewards{VirtualItemReward::EType::HERO};

} // namespace

} // namespace glimmets
